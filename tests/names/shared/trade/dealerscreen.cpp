// Two screens with a private DrawRows each: compiled in one batch they would
// meet, and a reader of either cannot tell which one a call means.
namespace {

struct TabRecord {
    const char* Label;
};

void DrawRows() {}

}  // namespace

void DrawDealerPage() { DrawRows(); }
