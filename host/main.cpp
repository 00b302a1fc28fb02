#include "host/host.h"

#include <QDateTime>
#include <cstdio>
int main(int argc, char** argv) {
    fprintf(stderr, "STAMP main %lld\n", (long long)QDateTime::currentMSecsSinceEpoch());
    return veltora::runHost(argc, argv, veltora::startApplicationLibrary);
}
