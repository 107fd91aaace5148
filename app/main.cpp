// Vornarium: a full-screen animated aquarium. The application object does
// all the work.
#include "app/CAquariumApp.h"

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
