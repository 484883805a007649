// ornell-photo: the picture editor, or with the switch -PhotoJoin the photo collage.
#include "app/StartUp.h"

int main(int argc, char** argv) {
    return ornell::runOrnellPhoto(argc, argv);
}
