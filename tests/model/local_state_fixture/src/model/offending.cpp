// Each of the seven variables below keeps state outside a record.
struct Outline {
  float x[10];
};
struct Foo {};

int g_counter = 0;
static int s_calls;
Outline kept;
Foo* g_last = nullptr;

void fill() {
  static float work[100];
  static char names[(10 + 1) * 80];
  // The values of the last call.
  static float last[4];
  work[0] = names[0] = last[0] = 0.0f;
}
