// The program: no command line; it prepares the player's folders and runs the main menu.
#include "platform/folders.h"
#include "shell/mainmenu.h"

int main() {
    VersionText = "0.7.2";
    CreateUserFolders();
    // A start-up that failed has written its reason into "log.txt".
    return RunMainMenu() ? 0 : 1;
}
