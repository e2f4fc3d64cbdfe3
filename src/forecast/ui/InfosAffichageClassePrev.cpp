/*
 * Keeps the list of forecast classes shared by the displays: one line per named class, given a
 * sort key, ordered, then read by position from 1. Remplir alone rebuilds the lines; the editing
 * methods write to the records and leave the lines as they are. Those edits return at once in
 * consultation mode, and call Notifier when they have gone through, so that the registered
 * callback can react.
 */
#include "forecast/ui/InfosAffichageClassePrev.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Niveaux.h"

#include <QtCore/QString>

#include <algorithm>

namespace infos_classe_prev {

// Both texts are lowered before the locale's comparison, so names differing only by case compare
// as 0 and keep their previous relative order in the stable sort.
int CompareTextes(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).toLower().localeAwareCompare(QString::fromStdString(b).toLower());
}

// A name made only of spaces becomes empty here, which is what lets CreerClasse and RenommerClasse
// refuse it.
std::string Nettoye(const std::string& texte) { return QString::fromStdString(texte).trimmed().toStdString(); }

} // namespace infos_classe_prev
namespace icp = infos_classe_prev;

// Built on the first call and returned by reference: callers all work on the same lines, selection
// and sort.
TInfosAffichageClassePrev& InfosAffichageClassePrev()
{
    static TInfosAffichageClassePrev infos;
    return infos;
}

// Returned by reference, so a caller can switch it; true until then. CreerClasse reads it before
// giving a default level.
bool& GestionNiveaux()
{
    static bool gestion = true;
    return gestion;
}

void TInfosAffichageClassePrev::Remplir()
{
    FLignes.clear();
    PourChaqueClassePrev(1, [this] {
        if (!ClassePrevCouranteSansNom())
            FLignes.push_back({ClassePrevCourante(), std::string(), 0});
        return false;
    });
    // A class deleted elsewhere leaves the selection.
    std::erase_if(Selection, [](uint32_t c) { return !ClassePrevExiste(c) || c == ClassePrevSansNom(); });
    // The lines were added with empty keys, so the keys must be computed before Trier compares
    // them.
    for (TLigneClassePrev& l : FLignes)
        CalculerCleTri(l);
    Trier();
}

// Recomputes the keys of the lines already held, without walking the classes again: one created
// since the last Remplir does not appear.
void TInfosAffichageClassePrev::AffecterTri(uint8_t tri)
{
    Tri = tri;
    for (TLigneClassePrev& l : FLignes)
        CalculerCleTri(l);
    Trier();
}

void TInfosAffichageClassePrev::CalculerCleTri(TLigneClassePrev& l) const
{
    const uint32_t c = l.ClassePrev;
    // Reset for each sort: with 0 everywhere the numbers tie and the text key decides.
    l.CleNombre = 0;
    switch (Tri) {
    case TriClassesPrev::Mefs: l.CleTexte = TexteMEFClassePrev(c); break;
    case TriClassesPrev::Effectif:
        // Kept as a number so that 9 comes before 24, which a text comparison would reverse. Two
        // classes of 24 tie, and the name appended below separates them.
        l.CleNombre = EffectifClassePrev(c);
        l.CleTexte.clear();
        break;
    case TriClassesPrev::Niveau: l.CleTexte = LibelleNiveauClassePrev(c); break;
    default: l.CleTexte = NomClassePrev(c); break;
    }
    // Equal keys fall back to the name.
    if (Tri != TriClassesPrev::Nom)
        l.CleTexte += " " + NomClassePrev(c);
}

void TInfosAffichageClassePrev::Trier()
{
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TLigneClassePrev& a, const TLigneClassePrev& b) {
        if (a.CleNombre != b.CleNombre)
            return a.CleNombre < b.CleNombre;
        return icp::CompareTextes(a.CleTexte, b.CleTexte) < 0;
    });
}

// With three lines, position 3 reads index 2, while 0 and 4 give 0, which the text methods turn
// into an empty text.
uint32_t TInfosAffichageClassePrev::ClasseALaLigne(uint32_t position) const
{
    return position >= 1 && position <= FLignes.size() ? FLignes[position - 1].ClassePrev : 0;
}

// The reverse of ClasseALaLigne, by a linear search: a position from 1, or 0 when the class has no
// line.
uint32_t TInfosAffichageClassePrev::LigneDeClasse(uint32_t classe) const
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].ClassePrev == classe)
            return static_cast<uint32_t>(i + 1);
    return 0;
}

std::string TInfosAffichageClassePrev::TexteNom(uint32_t position) const
{
    const uint32_t c = ClasseALaLigne(position);
    return c != 0 ? NomClassePrev(c) : std::string();
}

std::string TInfosAffichageClassePrev::TexteMefs(uint32_t position) const
{
    const uint32_t c = ClasseALaLigne(position);
    return c != 0 ? TexteMEFClassePrev(c) : std::string();
}

std::string TInfosAffichageClassePrev::TexteEffectif(uint32_t position) const
{
    const uint32_t c = ClasseALaLigne(position);
    return c != 0 ? TexteEffectifClassePrev(c) : std::string();
}

std::string TInfosAffichageClassePrev::TexteNiveau(uint32_t position) const
{
    const uint32_t c = ClasseALaLigne(position);
    return c != 0 ? LibelleNiveauClassePrev(c) : std::string();
}

void TInfosAffichageClassePrev::Notifier()
{
    if (SurModification)
        SurModification();
}

// Replaces the selection with the classes of the lines, in their displayed order.
void TInfosAffichageClassePrev::ToutSelectionner()
{
    Selection.clear();
    for (const TLigneClassePrev& l : FLignes)
        Selection.push_back(l.ClassePrev);
    Notifier();
    ActualiserAffichages(false, false, false, 1);
    if (Liste != nullptr && Liste->isVisible() && Liste->isEnabled())
        Liste->setFocus();
}

bool TInfosAffichageClassePrev::AffecterNiveau()
{
    if (cadre::ModeConsultation() || Selection.empty())
        return false;
    std::vector<std::string> lignes{TraduireCle("WinAffRessourceNiveauParDefaut")};
    for (uint32_t r = 1; r <= NombreDeNiveaux(); ++r)
        lignes.push_back(LibelleNiveau(NiveauDeRang(r)));
    // Stays negative if the dialog sets no choice, which the test below refuses.
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle("WinAffClasseNiveaux"), TraduireCle("WinAffClasseAnnuler"), lignes,
                                    choisie) != 1 ||
        choisie < 0)
        return false;
    // The default entry takes index 0, so the following indexes equal the level ranks: index 2 is
    // the level of rank 2.
    const uint32_t niveau = NiveauDeRang(static_cast<uint32_t>(choisie));
    for (uint32_t c : Selection)
        cadre::SurArticle(TableClassePrev, c, false, [niveau](void*) {
            // A level of 0 erases the one the class holds instead of storing 0.
            return niveau != 0 ? ModifierNiveauClassePrevCourante(niveau) : EffacerNiveauClassePrevCourante();
        });
    Notifier();
    return true;
}

// The choice of MEFs comes last in the condition, so it is only offered when editing is possible
// and something is selected.
bool TInfosAffichageClassePrev::AffecterMef()
{
    if (cadre::ModeConsultation() || Selection.empty() || !ChoisirMefsClassesPrev(Selection))
        return false;
    Notifier();
    ActualiserAffichages(false, false, false, 1);
    return true;
}

bool TInfosAffichageClassePrev::SupprimerSelection()
{
    if (cadre::ModeConsultation() || Selection.empty())
        return false;
    const std::string message = Selection.size() == 1
                                    ? TraduireCleFormat("WinAffClassePrevSupprimerLaClasse", {NomClassePrev(Selection[0])})
                                    : TraduireCle("WinAffClassePrevSupprimerLesClasses");
    if (AfficherMessage(true, message, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                        0) != ResultatMessage::Oui)
        return false;
    bool une = false;
    // Walks a copy, so that a change to Selection during a deletion cannot invalidate the loop.
    // The |= attempts each deletion even after one has succeeded.
    for (uint32_t c : std::vector<uint32_t>(Selection))
        une |= SupprimerClassePrev(c);
    Selection.clear();
    if (une)
        Notifier();
    return une;
}

// Returns the new class, or 0 when nothing was created.
uint32_t TInfosAffichageClassePrev::CreerClasse(const std::string& nom)
{
    const std::string n = icp::Nettoye(nom);
    if (cadre::ModeConsultation() || n.empty() || !CreerClassePrev(n))
        return 0;
    // Read straight after the creation, which leaves the new class current, and kept because later
    // calls may move the current record.
    const uint32_t classe = ClassePrevCourante();
    if (GestionNiveaux() && NiveauClassePrev(classe) == 0)
        if (const uint32_t niveau = NiveauParDefautDeNom(n))
            cadre::SurArticle(TableClassePrev, classe, false,
                              [niveau](void*) { return ModifierNiveauClassePrevCourante(niveau); });
    FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev);
    Notifier();
    return classe;
}

bool TInfosAffichageClassePrev::RenommerClasse(uint32_t classe, const std::string& nom)
{
    const std::string n = icp::Nettoye(nom);
    if (cadre::ModeConsultation() || n.empty() || classe == 0 ||
        !cadre::SurArticle(TableClassePrev, classe, false, [&n](void*) { return ModifierNomClassePrevCourante(n); }))
        return false;
    Notifier();
    return true;
}

// Accepted only for a class with exactly one MEF, since the number goes into each relation
// visited: 24 typed for two MEFs would be stored twice.
bool TInfosAffichageClassePrev::SaisirEffectif(uint32_t classe, const std::string& texte)
{
    if (cadre::ModeConsultation() || NombreDeMEFDeLaClassePrev(classe) != 1)
        return false;
    bool ok = false;
    // An empty, non-numeric or overflowing text leaves ok false. Zero is accepted; a negative must
    // be stopped before the unsigned conversion, where -1 would become 4294967295.
    const int32_t n = QString::fromStdString(texte).trimmed().toInt(&ok);
    if (!ok || n < 0)
        return false;
    PourChaqueRelationClassePrevMEFDeLaClassePrev(
        classe, [n] { return ModifierEffectifRelationClassePrevMEFVisitee(static_cast<uint32_t>(n)); });
    Notifier();
    ActualiserAffichages(false, false, false, 1);
    return true;
}
