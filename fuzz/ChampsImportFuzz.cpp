// Feeds arbitrary bytes to the five special fields of the column imports, as the cells of a file a user
// imports: the first byte chooses the field, the separator and the accepted forms, the second the mode (correcting
// or reporting), the rest is the cell. A read ends, fails only with a status of the exchanges (with a message),
// and keeps what it parsed inside the cell's bounds: no more structures than the cap, no name longer than the
// cell, members only in groups.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "datafile/BaseCourante.h"
#include "exchange/colonnes/ChampsImport.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

namespace {

void Verifier(const TStructure& s, size_t taille, bool membre)
{
    if (s.Nom.size() > taille)
        std::abort();
    if (const auto* g = dynamic_cast<const TGroupeStructure*>(&s)) {
        if (membre)
            std::abort();
        for (const auto& m : g->Membres)
            Verifier(*m, taille, true);
    } else if (const auto* p = dynamic_cast<const TPartieStructure*>(&s)) {
        if (p->Classe.size() > taille || p->Partition.size() > taille)
            std::abort();
    }
}

template <class Champ>
void Lire(Champ& champ, std::string_view cellule, bool corriger)
{
    champ.Vider();
    try {
        champ.Importer(cellule, corriger);
    } catch (const EExceptionImportStatut& e) {
        if (e.Message.empty() || e.Statut > 5)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    BaseCouranteGuard garde(3);
    TypeInfosBase& infos = InfosBase();
    infos.NombreJours = 5;
    infos.NombreHeuresParJour = 8;
    infos.NombrePlacesParHeure = 2;
    infos.DureeHeure = 1.0 / 24;
    infos.JoursOuvres = {true, true, true, true, true, false, false};
    CalculerDimensionsGrille(infos);
    AllouerHoraires();
    for (int32_t i = 0; i <= infos.NombrePlacesParJour; ++i)
        FixerValeurHoraire(GenreHoraireDebut, i, -1, (8.0 + i * 0.5) / 24);
    const std::string_view cellule(reinterpret_cast<const char*>(data + 2), size - 2);
    const bool corriger = data[1] & 1;
    switch (data[0] % 5) {
    case 0: {
        TChampStructures champ("CLASSES", "Classes", "", false);
        champ.Separateur = (data[0] & 0x80) ? ',' : '+';
        champ.FormesAcceptees = static_cast<uint8_t>((data[1] & 0x0E) | FormesStructures::Classes);
        champ.UneSeule = data[1] & 0x10;
        Lire(champ, cellule, corriger);
        if (champ.Structures.size() > TChampStructures::NombreMaxStructures)
            std::abort();
        for (const auto& s : champ.Structures)
            Verifier(*s, cellule.size(), false);
        break;
    }
    case 1: {
        TChampAlternance champ("ALTERNANCE", "Alternance", "", false);
        Lire(champ, cellule, corriger);
        if (champ.Code.size() > cellule.size() && champ.Code != "H")
            std::abort();
        break;
    }
    case 2: {
        TChampPonderation champ("PONDERATION", "Pondération", "", false);
        Lire(champ, cellule, corriger);
        break;
    }
    case 3: {
        TChampJourOuvres champ("JOUR", "Jour", "", false);
        Lire(champ, cellule, corriger);
        if (champ.Decalage < 0 || champ.Decalage > infos.NombrePlacesParSemaine)
            std::abort();
        break;
    }
    default: {
        TChampHeureCours champ("HEURE", "Heure", "", false);
        Lire(champ, cellule, corriger);
        if (champ.Creneau != PlaceNonPlacee() && (champ.Creneau < 0 || champ.Creneau > infos.DernierePlaceJour))
            std::abort();
        break;
    }
    }
    LibererHoraires();
    return 0;
}
