// A macro stays defined for every unit after it in a batch.
#define Hot 14

struct TabRecord {
    int Column;
};

int BetColour() { return Hot; }
