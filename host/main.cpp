/*
 * Hands the process to `runHost`, whose result becomes the exit status.
 */
#include "host/host.h"

int main(int argc, char** argv) {
    return veltora::runHost(argc, argv, veltora::startApplicationLibrary);
}
