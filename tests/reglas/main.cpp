// Test runner of the rules alone: no application object, no window, no pictures.

#include <gtest/gtest.h>

#include "reglas/red_fugas.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    prueba::TiendeRedDeFugas();
    return RUN_ALL_TESTS();
}
