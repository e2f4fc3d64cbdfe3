#include "datafile/BaseCourante.h"

#include <vector>

int32_t NumeroBaseCourante = 0;

namespace {
std::vector<int32_t>& Pile()
{
    static std::vector<int32_t> pile;
    return pile;
}
} // namespace

void SauverBaseCourante()
{
    Pile().push_back(NumeroBaseCourante);
}

void RestaurerBaseCourante()
{
    if (Pile().empty())
        return;
    NumeroBaseCourante = Pile().back();
    Pile().pop_back();
}
