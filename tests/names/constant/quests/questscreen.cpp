// The quest list's grey is another colour under the same name.
namespace {

constexpr unsigned char Grey = 8;

}  // namespace

unsigned char QuestRowColour() { return Grey; }
