// A process whose command line reads like whatever pppd it is started as, and which does
// nothing until it is ended: what a pppd started outside the meter shows of itself.
#include <unistd.h>

int main() {
    for (;;) {
        ::pause();
    }
}
