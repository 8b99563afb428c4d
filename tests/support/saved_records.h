// Test support: every record of model/records/records.h as it stands, and
// put back as it stood (support/test_isolation.h does so around every test).
#pragma once

#include <vector>

std::vector<unsigned char> saveAllRecordsForTest();
void restoreAllRecordsForTest(const std::vector<unsigned char>& bytes);
