#include "forecast/tables/WinAffPrevisionElevesParStructure.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "forecast/tables/WinMEF.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <cmath>

namespace eleves_par_structure {

int32_t Arrondi(double valeur) { return static_cast<int32_t>(std::lround(valeur)); }

} // namespace eleves_par_structure
namespace eps = eleves_par_structure;

void AppliquerEffectifClasseParDefaut(int32_t valeur)
{
    TypeInfosBase& infos = InfosBase();
    if (valeur == infos.EffectifClasseParDefaut || cadre::ModeConsultation())
        return;
    if (cadre::Handle(TableMEF) != nullptr) {
        TListeCardinauxTemporaire suivants;
        const uint32_t ancien = static_cast<uint32_t>(infos.EffectifClasseParDefaut);
        PourChaqueMEF(0, [&] {
            if (EffectifParClasseMEFCourantEgal(ancien))
                AjouterMEFCourantALaListe(suivants.L);
            return false;
        });
        if (suivants.L.Nombre > 0)
            ModifierEffectifParClasseDesMEF(suivants.L, static_cast<uint32_t>(std::max(valeur, 0)));
    }
    infos.EffectifClasseParDefaut = valeur;
    // The default is saved with the base.
    MarquerBaseModifiee();
}

void AppliquerEffectifReduitParDefaut(int32_t valeur)
{
    TypeInfosBase& infos = InfosBase();
    if (valeur == infos.EffectifReduitParDefaut || cadre::ModeConsultation())
        return;
    if (cadre::Handle(TableMatiere) != nullptr) {
        TListeCardinauxTemporaire suivantes;
        const int32_t ancien = infos.EffectifReduitParDefaut;
        ParcourirMatieres(0, [&] {
            if (MatiereAvecEffectifParGroupe(ancien))
                AjouterMatiereCouranteALaListe(suivantes.L);
            return 0;
        });
        if (suivantes.L.Nombre > 0)
            ModifierEffectifParGroupeDesMatieres(suivantes.L, valeur);
    }
    infos.EffectifReduitParDefaut = valeur;
    MarquerBaseModifiee();
}

bool AppliquerElevesParStructure(double effectifClasse, double effectifReduit)
{
    bool applique = false;
    const int32_t classe = eps::Arrondi(effectifClasse);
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
