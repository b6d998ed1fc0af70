// An inline helper written in two units: the linker keeps whichever body it
// meets first.
inline bool IsStainedCell(int x, int y) { return x == y; }
