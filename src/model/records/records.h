// Every global record of the task model and the shared state beside it.
#pragma once

#include "model/records/calc_options.h"
#include "model/records/editing_state.h"
#include "model/records/element_catalogue.h"
#include "model/records/geometry_constants.h"
#include "model/records/load_tables.h"
#include "model/records/message_records.h"
#include "model/records/output_options.h"
#include "model/records/program_control.h"
#include "model/records/report_headings.h"
#include "model/records/settings_records.h"
#include "model/records/shell_state.h"
#include "model/records/soil_layers.h"
#include "model/records/task_paths.h"
#include "model/records/task_texts.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"
