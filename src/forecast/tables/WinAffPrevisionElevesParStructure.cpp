/*
 * Applies new default head counts and carries each one to the records still on the old default.
 * AppliquerElevesParStructure rounds and filters the two entered values, then calls one function
 * per default. Both go through AppliquerDefaut, handing it the default's member pointer, the table
 * and two callbacks: one gathers records into a list, the other changes that list. Gathering ends
 * before changing starts, so the walk never runs over records being modified.
 */
#include "forecast/tables/WinAffPrevisionElevesParStructure.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "forecast/tables/WinMEF.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace eleves_par_structure {

// Halves go away from zero, so 24.5 gives 25; 0.4 gives 0, which AppliquerElevesParStructure takes
// as no value.
int32_t Arrondi(double valeur) { return static_cast<int32_t>(std::lround(valeur)); }

// A new default `valeur` of the base's head count `defaut`: the records of `d` that still held the old one, gathered
// by `recueillir(ancien, liste)`, take it through `appliquer(liste)`. Nothing when it is the default already, nor in
// consultation mode.
void AppliquerDefaut(int32_t TypeInfosBase::*defaut, int32_t valeur, const cadre::Table& d,
                     const std::function<void(int32_t, TListeCardinaux&)>& recueillir,
                     const std::function<void(TListeCardinaux&)>& appliquer)
{
    TypeInfosBase& infos = InfosBase();
    if (valeur == infos.*defaut || cadre::ModeConsultation())
        return;
    // Without a table handle no record can follow, yet the default itself still changes.
    if (cadre::Handle(d) != nullptr) {
        TListeCardinauxTemporaire suivants;
        // The old default is read here, so this must precede the assignment below. With 30 going
        // to 28, MEF at 30 are listed and one at 24 is left alone.
        recueillir(infos.*defaut, suivants.L);
        if (suivants.L.Nombre > 0)
            appliquer(suivants.L);
    }
    infos.*defaut = valeur;
    // The default is saved with the base.
    MarquerBaseModifiee();
}

} // namespace eleves_par_structure
namespace eps = eleves_par_structure;

void AppliquerEffectifClasseParDefaut(int32_t valeur)
{
    eps::AppliquerDefaut(
        &TypeInfosBase::EffectifClasseParDefaut, valeur, TableMEF,
        [](int32_t ancien, TListeCardinaux& suivants) {
            PourChaqueMEF(0, [&] {
                if (EffectifParClasseMEFCourantEgal(static_cast<uint32_t>(ancien)))
                    AjouterMEFCourantALaListe(suivants);
                return false;
            });
        },
        [valeur](TListeCardinaux& suivants) {
            // The head count is unsigned, so a negative default is carried as 0.
            ModifierEffectifParClasseDesMEF(suivants, static_cast<uint32_t>(std::max(valeur, 0)));
        });
}

void AppliquerEffectifReduitParDefaut(int32_t valeur)
{
    eps::AppliquerDefaut(
        &TypeInfosBase::EffectifReduitParDefaut, valeur, TableMatiere,
        [](int32_t ancien, TListeCardinaux& suivantes) {
            ParcourirMatieres(0, [&] {
                if (MatiereAvecEffectifParGroupe(ancien))
                    AjouterMatiereCouranteALaListe(suivantes);
                return 0;
            });
        },
        [valeur](TListeCardinaux& suivantes) { ModifierEffectifParGroupeDesMatieres(suivantes, valeur); });
}

bool AppliquerElevesParStructure(double effectifClasse, double effectifReduit)
{
    bool applique = false;
    const int32_t classe = eps::Arrondi(effectifClasse);
    // Repeats the refusals of AppliquerDefaut, which returns nothing, so that the result can tell
    // whether a change took place.
    if (classe != 0 && classe != InfosBase().EffectifClasseParDefaut && !cadre::ModeConsultation()) {
        AppliquerEffectifClasseParDefaut(classe);
        applique = true;
    }
    const int32_t reduit = eps::Arrondi(effectifReduit);
    if (reduit != 0 && reduit != InfosBase().EffectifReduitParDefaut && !cadre::ModeConsultation()) {
        AppliquerEffectifReduitParDefaut(reduit);
        applique = true;
    }
    return applique;
}
