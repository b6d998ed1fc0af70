inline bool IsStainedCell(int x, int y) { return x + y > 0; }

// A public function of two units that is no inline helper is the linker's to
// catch.
int BloodCount() { return 0; }
