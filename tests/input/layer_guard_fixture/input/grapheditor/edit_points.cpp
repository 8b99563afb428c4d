// The graphics editor's point editing calling the first-use guard itself,
// declared by hand instead of through its header.
void ensureLayerPagesBuilt();

void editLine() {
  ensureLayerPagesBuilt();
}
