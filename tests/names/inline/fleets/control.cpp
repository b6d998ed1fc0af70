// Always returns a blood count of one, whatever the state.
int BloodCount() { return 1; }
