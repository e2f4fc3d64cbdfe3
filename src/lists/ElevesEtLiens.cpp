/*
 * Reads and writes the student settings held in the base's parameter record, and moves the current
 * student to another class either directly or through a window supplied as a hook. The start-up
 * function registers the default settings and plugs the test for simultaneous courses of class
 * parts into the course-resource hooks.
 */
#include "lists/ElevesEtLiens.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/LiensParties.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "settings/InfosBase.h"

CrochetsElevesEtLiens& CrochetsDesElevesEtLiens()
{
    static CrochetsElevesEtLiens crochets;
    return crochets;
}

// The record already stores the three settings: the management byte, the student view's genre
// (`RegroupementEleves`) and its resource (`FiltreListeEleves`), so older bases keep their layout.
bool GestionElevesActive() { return InfosBase().GestionEleves; }
void FixerGestionElevesActive(bool active) { InfosBase().GestionEleves = active; }
uint8_t GenreFiltreEleves() { return InfosBase().RegroupementEleves; }
void FixerGenreFiltreEleves(uint8_t genre) { InfosBase().RegroupementEleves = genre; }
int32_t RessourceFiltreEleves() { return InfosBase().FiltreListeEleves; }
void FixerRessourceFiltreEleves(int32_t ressource) { InfosBase().FiltreListeEleves = ressource; }

void InitialiserParametresEleves(TypeInfosBase& infos)
{
    infos.GestionEleves = false;
    infos.RegroupementEleves = 1;
    infos.FiltreListeEleves = 0;
}

bool ChangerClasseEleveCourant(uint32_t classe, bool fenetre)
{
    void* e = cadre::Handle(TableEleve);
    const uint32_t eleve = e ? XiNumeroCourant(e) : 0;
    // A missing student table gives number 0, which ends here with the same false as a student
    // already in the class.
    if (eleve == 0 || ClasseDeEleve(eleve) == classe)
        return false;
    if (fenetre) {
        const auto& ouvrir = CrochetsDesElevesEtLiens().OuvrirChangementClasse;
        // With no window plugged in the answer is false and the student keeps the class.
        return ouvrir && ouvrir(classe);
    }
    return AffecterEleveARessource(classe, eleve, 2, true);
}

void InscrireElevesEtLiens()
{
    VOK_UNITE_INSCRITE();
    InscrireInitialisationInfosBase(InitialiserParametresEleves);
    CrochetsDesCoursRessources().PartiesAvecCoursSimultanes = PartiesOntCoursSimultanes;
}
