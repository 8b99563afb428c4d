// Records, routine tables, aliases, constants, routines and marked scratch:
// nothing here keeps state outside a record.
struct FooRecord {
  int n;
};
struct InputHandlerTable {};
struct TaskUiHooks {};
enum class Step { kGoOn, kStop };
using Count = int;
extern int elsewhere;

FooRecord Foo;
InputHandlerTable inputHandlers;
TaskUiHooks taskUiHooks;
FooRecord& F = Foo;
constexpr int kSlots = 3;
const float kHalf = 0.5f;
inline constexpr char kName[] = "name";
static constexpr int kMore = 2;
static void helper(int a);
static int answer() { return 42; }
int declaredRoutine(int a);

void draw() {
  // Scratch off the stack, filled and used within this call;
  // nothing reads it in a later call.
  static float a[10];
  static float b[(kSlots + 1) * 2];
  static int c[4];  // scratch off the stack, filled and used within this call
  static const int d = 3;
  static constexpr int e = 4;
  a[0] = b[0] = static_cast<float>(c[0] + d + e);
}
