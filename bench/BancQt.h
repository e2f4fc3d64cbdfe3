#pragma once

// The main of a benchmark that draws with Qt: the offscreen platform unless one is given, an application for
// the fonts and pictures, then the run.

#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <benchmark/benchmark.h>

#include <functional>

// A program that draws widgets takes QApplication.
template <class TApplication = QGuiApplication>
int LancerBancQt(int argc, char** argv, const std::function<void()>& preparer = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    if (preparer)
        preparer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
