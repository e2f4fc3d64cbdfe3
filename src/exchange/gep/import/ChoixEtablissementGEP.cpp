/*
 * Settles which establishment record a GEP run works on and leaves its number in `choisi`. The
 * public entry resolves the default establishment and the run's context. It then lets the helpers
 * try the folder's own number first, next a base of fewer than two establishments, and last the
 * number given. The helpers move the Etablissement table, and the entry's guard puts it back.
 */
#include "exchange/gep/import/ChoixEtablissementGEP.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/import/gepdedbf.h"
#include "model/records/WinEtablissement.h"

CrochetsChoixEtablissementGEP& CrochetsDuChoixEtablissementGEP()
{
    static CrochetsChoixEtablissementGEP crochets;
    return crochets;
}

namespace choix_etablissement_gep {

// The establishment of that number found, or made in the run's context; then it must be readable.
bool EtablissementDuNumero(const std::string& numero, uint8_t contexte, uint32_t donne, uint32_t& choisi)
{
    return ControlerEtablissement(numero, contexte, choisi, nullptr, donne) && choisi != 0 && ChercherEtablissement(choisi);
}

bool Choisir(const TDescriptionGEP& description, const std::string& dossier, uint8_t contexte, uint32_t donne,
             uint32_t& choisi)
{
    const int32_t element = description.Trouver("Etablissement");
    std::string rne;
    // A number that cannot be read is no failure: the choice goes on with the cases below.
    if (element >= 0 && description.Elements[size_t(element)].Present && LireRNEFichierUAA(dossier, rne))
        return EtablissementDuNumero(rne, contexte, donne, choisi);
    if (NombreDEtablissements() < 2) {
        if (contexte != 2) {
            choisi = EtablissementParDefaut();
            return choisi != 0;
        }
        TIdentiteEtablissementGEP identite;
        const auto& saisir = CrochetsDuChoixEtablissementGEP().SaisirIdentiteEtablissement;
        if (!saisir || !saisir(identite) || !EtablissementDuNumero(identite.Numero, contexte, donne, choisi))
            return false;
        // The name and genre go to the current record, so they must follow
        // `EtablissementDuNumero`, whose search placed the table on the chosen establishment.
        ModifierNomEtablissementCourant(identite.Nom);
        ModifierGenreEtablissementCourant(identite.Genre);
        return true;
    }
    choisi = donne;
    return choisi != 0 && EtablissementExiste(choisi);
}

} // namespace choix_etablissement_gep

bool ChoisirEtablissementGEP(const TDescriptionGEP& description, const std::string& dossier, uint32_t& choisi,
                             uint32_t donne)
{
    void* h = Handle(TableEtablissement);
    choisi = 0;
    if (!h)
        return false;
    if (donne == 0)
        donne = EtablissementParDefaut();
    const uint8_t contexte = ContexteEtablissementGEP(ModeImportGEP);
    bool resultat = false;
    {
        // The block ends the guard before the origin is changed below, so that change starts from
        // the caller's position.
        XiPositionGuard garde(h);
        resultat = choix_etablissement_gep::Choisir(description, dossier, contexte, donne, choisi);
    }
    if (resultat && contexte >= 1 && contexte <= 3)
        ModifierOrigineConstructionEtablissements(1);
    return resultat;
}
