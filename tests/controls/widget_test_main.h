#pragma once

#include "controls/program_fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for the widget tests of a binary, with the program's fonts.
class WidgetTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "controls_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            app_ = new QApplication(argc, argv);
        SetupProgramFonts();
    }

private:
    QApplication* app_ = nullptr;
};

inline const ::testing::Environment* const kWidgetEnvironment =
    ::testing::AddGlobalTestEnvironment(new WidgetTestEnvironment);
