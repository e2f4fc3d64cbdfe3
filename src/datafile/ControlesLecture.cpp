/*
 * Stops the reading of a base once a check fails, and takes integers and raw bytes from an
 * old-format file within its bounds. Refusals here pass through RefuserLecture, which sets the
 * current base's error flag before it throws, so a later ControlerChargement fails too unless
 * checks are suspended. Integer reads go through LireOctets, which checks what remains before it
 * copies and advances.
 */
#include "datafile/ControlesLecture.h"

#include "datafile/EtatBase.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/base/Dictionnaire.h"

#include <cstring>

bool ControlesSuspendus = false;

bool& ErreurChargement()
{
    return EtatBaseCourante().ErreurChargement;
}

void RefuserLecture(const std::string& texte)
{
    ErreurChargement() = true;
    throw EReadVokError(texte);
}

void ControlerChargement()
{
    if (ControlesSuspendus)
        return;
    if (ErreurChargement() || XiResultat < 0)
        RefuserLecture(TraduireCle("WinFichiChargementImpossible"));
}

bool BaseAnterieureAuProgramme()
{
    TypeVersion programme;
    InitialiserVersionDuProgramme(programme);
    return VersionAnterieure(EnteteBaseCourante(), programme, 4);
}

// ---- bounded reads ----

void TFluxAncienFormat::ExigerReste(uint64_t nombre, uint64_t taille) const
{
    // Dividing avoids the overflow that nombre * taille could meet: with 10 bytes left and a
    // taille of 4, 10 / 4 allows 2 records and refuses 3.
    if (taille != 0 && nombre > Reste() / taille)
        RefuserLecture(TraduireCle("WinFichiChargementImpossible"));
}

void TFluxAncienFormat::LireOctets(void* destination, size_t taille)
{
    ExigerReste(1, taille);
    if (taille > 0)
        std::memcpy(destination, FOctets.data() + FPosition, taille);
    FPosition += taille;
}

void TFluxAncienFormat::Sauter(size_t taille)
{
    ExigerReste(1, taille);
    FPosition += taille;
}

uint8_t TFluxAncienFormat::Lire8()
{
    uint8_t o = 0;
    LireOctets(&o, 1);
    return o;
}

uint16_t TFluxAncienFormat::Lire16()
{
    uint8_t o[2];
    LireOctets(o, 2);
    return octets::GetU16(o);
}

uint32_t TFluxAncienFormat::Lire32()
{
    uint8_t o[4];
    LireOctets(o, 4);
    return octets::GetU32(o);
}
