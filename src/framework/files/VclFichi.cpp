#include "framework/files/VclFichi.h"

void TFichier::SetCharge(bool v)
{
    if (v == FCharge)
        return;
    FCharge = v;
    Signaler(OnCharge);
    if (!v)
        SetModifie(false);
}

void TFichier::SetModifie(bool v)
{
    if (v == FModifie)
        return;
    FModifie = v;
    Signaler(OnModifie);
}

void TFichier::SetRepertoire(std::string_view v)
{
    // One final separator is dropped, except from the root ("/").
    std::string r(v);
    if (r.size() > 1 && r.back() == '/')
        r.pop_back();
    if (r == FRepertoire)
        return;
    FRepertoire = std::move(r);
    Signaler(OnNomFichier); // the folder is part of the file's name
}

void TFichier::SetNomFichier(std::string_view v)
{
    if (v == FNomFichier)
        return;
    FNomFichier = std::string(v);
    Signaler(OnNomFichier);
}
