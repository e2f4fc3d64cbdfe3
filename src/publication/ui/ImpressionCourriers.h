#pragma once

// The letters of one run printed on the program's printer as one document: opened with the first page, closed
// when the run ends.

#include <cstdint>
#include <string>

class TWinCourrier;

class TImpressionCourriers {
public:
    // The document's title on the printer.
    explicit TImpressionCourriers(std::string titre);
    ~TImpressionCourriers();
    TImpressionCourriers(const TImpressionCourriers&) = delete;
    TImpressionCourriers& operator=(const TImpressionCourriers&) = delete;

    // Every page of the letter, n times; false when the printer cannot be opened.
    bool Imprimer(const TWinCourrier& courrier, int32_t copies = 1);

private:
    std::string FTitre;
    bool FOuvert = false;
    int32_t FPages = 0;
};
