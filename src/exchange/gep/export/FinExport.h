#pragma once

#include <functional>
#include <utility>

// The end of an export, run once: by Terminer on the ordinary road, else on the way out. An error already
// passing is the one told: one of the end's own is then dropped.
class TFinExport {
public:
    explicit TFinExport(std::function<void()> fin) : FFin(std::move(fin)) {}
    ~TFinExport()
    {
        if (!FFait)
            try {
                Terminer();
            } catch (...) {
            }
    }
    TFinExport(const TFinExport&) = delete;
    TFinExport& operator=(const TFinExport&) = delete;

    void Terminer()
    {
        FFait = true;
        FFin();
    }

private:
    std::function<void()> FFin;
    bool FFait = false;
};
