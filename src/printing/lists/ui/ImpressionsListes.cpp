/*
 * Links the class names of the list print forms to factories that build them. The single function
 * registers one factory per name and creates no form itself; a form is built only when its factory
 * is called with a print definition. Nearly all forms ignore that definition and go through one
 * template, while the student form reads its key to choose its variant.
 */
#include "printing/lists/ui/ImpressionsListes.h"

#include "printing/DefinitionsImpression.h"
#include "printing/lists/ui/FicImpEleves.h"
#include "printing/lists/ui/FicImpEtatDebutCours.h"
#include "printing/lists/ui/FicImpFicheIdentite.h"
#include "printing/lists/ui/FicImpGroupeEtComposante.h"
#include "printing/lists/ui/FicImpInfosEleveIdent.h"
#include "printing/lists/ui/FicImpRessourceClasseContraintes.h"
#include "printing/lists/ui/FicImpRessourceClasseLien.h"
#include "printing/lists/ui/FicImpRessourceClasseListe.h"
#include "printing/lists/ui/FicImpRessourceCours.h"
#include "printing/lists/ui/FicImpRessourceCoursListe.h"
#include "printing/lists/ui/FicImpRessourceGroupeComposante.h"
#include "printing/lists/ui/FicImpRessourceEleveListe.h"
#include "printing/lists/ui/FicImpRessourceGroupeListe.h"
#include "printing/lists/ui/FicImpRessourceMatiereContraintes.h"
#include "printing/lists/ui/FicImpRessourceMatierePoids.h"
#include "printing/lists/ui/FicImpRessourceProfesseurListe.h"
#include "printing/lists/ui/FicImpRessourceSalleListe.h"
#include "printing/lists/ui/FicImpStructureMatiereListe.h"
#include "printing/lists/ui/FicImpVOKClassesEquipePedagogique.h"
#include "printing/lists/ui/FicImpVSProfesseurFicheIdent.h"
#include "printing/lists/ui/FicImpVSProfesseurListe.h"
#include "printing/ui/CommandesImpression.h"

#include <memory>

namespace impressions_listes {

// The form type is given explicitly, as it cannot be deduced from the name. Nothing checks that
// the two agree, so a mistyped string still compiles and registers the form under the wrong name.
template <class TFiche>
void Inscrire(const char* classe)
{
    // Each call of the factory builds a new form, without an owner argument, and hands it over in
    // a unique_ptr. A form registered this way must therefore be constructible without arguments;
    // one that needs something from the definition has to register its own factory, as
    // TFicheImpEleves does below.
    InscrireFabriqueImpression(classe, [](const TDefFormImpression&) { return std::make_unique<TFiche>(); });
}

} // namespace impressions_listes

// Has to run before a form is requested by one of these names. A new list form needs its header
// included above, because the template builds the complete type, and a line here.
void InscrireImpressionsListes()
{
    impressions_listes::Inscrire<TFicheImpRessourceProfesseurListe>("TFicheImpRessourceProfesseurListe");
    impressions_listes::Inscrire<TFicheImpRessourceClasseListe>("TFicheImpRessourceClasseListe");
    impressions_listes::Inscrire<TFicheImpRessourceEleveListe>("TFicheImpRessourceEleveListe");
    impressions_listes::Inscrire<TFicheImpRessourceGroupeListe>("TFicheImpRessourceGroupeListe");
    impressions_listes::Inscrire<TFicheImpRessourceSalleListe>("TFicheImpRessourceSalleListe");
    impressions_listes::Inscrire<TFicheImpStructureMatiereListe>("TFicheImpStructureMatiereListe");
    impressions_listes::Inscrire<TFicheImpStructureProfesseurListe>("TFicheImpStructureProfesseurListe");
    impressions_listes::Inscrire<TFicheImpRessourceCoursListe>("TFicheImpRessourceCoursListe");
    impressions_listes::Inscrire<TFicheImpEtatDebutCours>("TFicheImpEtatDebutCours");
    impressions_listes::Inscrire<TFicheImpVOKClassesEquipePedagogique>("TFicheImpVOKClassesEquipePedagogique");
    impressions_listes::Inscrire<TFicheImpRessourceProfesseurCours>("TFicheImpRessourceProfesseurCours");
    impressions_listes::Inscrire<TFicheImpRessourceClasseCours>("TFicheImpRessourceClasseCours");
    impressions_listes::Inscrire<TFicheImpRessourceGroupeCours>("TFicheImpRessourceGroupeCours");
    impressions_listes::Inscrire<TFicheImpRessourceMatierePoids>("TFicheImpRessourceMatierePoids");
    impressions_listes::Inscrire<TFicheImpRessourceMatiereContraintes>("TFicheImpRessourceMatiereContraintes");
    impressions_listes::Inscrire<TFicheImpRessourceClasseContraintes>("TFicheImpRessourceClasseContraintes");
    impressions_listes::Inscrire<TFicheImpGroupeEtComposante>("TFicheImpGroupeEtComposante");
    impressions_listes::Inscrire<TFicheImpRessourceGroupeComposante>("TFicheImpRessourceGroupeComposante");
    impressions_listes::Inscrire<TFicheImpRessourceClasseLien>("TFicheImpRessourceClasseLien");
    // One form for the students of classes and of groups: the definition says which.
    InscrireFabriqueImpression("TFicheImpEleves", [](const TDefFormImpression& d) {
        // The key is read when the form is created, not at registration, so the same entry can
        // yield either variant from one call to the next.
        return std::make_unique<TFicheImpEleves>(TFicheImpEleves::DefinitionParGroupe(d.Cle));
    });
    impressions_listes::Inscrire<TFicheImpInfosEleveIdent>("TFicheImpInfosEleveIdent");
    impressions_listes::Inscrire<TFicheImpProfesseurFicheIdent>("TFicheImpProfesseurFicheIdent");
    impressions_listes::Inscrire<TFicheImpResponsableFicheIdent>("TFicheImpResponsableFicheIdent");
    // These two take an optional owner that defaults to null, which is what lets the template
    // build them.
    impressions_listes::Inscrire<TFicheImpVSProfesseurListe>("TFicheImpVSProfesseurListe");
    impressions_listes::Inscrire<TFicheImpVSProfesseurFicheIdent>("TFicheImpVSProfesseurFicheIdent");
}
