// interim: the program entry only proves the build; the window and the main menu come next.
int main() { return 0; }
