/*
 * Lets the user tick, for one teacher, the classes where he is first or second main teacher, and
 * writes the result on validation. The menu command picks the teacher and
 * AfficherClassesPPDuProfesseur runs the frame in a modal selection window. Remplir builds FLignes
 * from the records, and the text, drawing and hint handlers read from it. Clicks change only the
 * flags in those rows and note their indexes in FLignesModifiees, from which Appliquer writes the
 * classes.
 */
#include "lists/ui/FicheVOK_DecoProfPrincipalClasse.h"

#include "lists/EquipePedagogique.h"
#include "lists/WinAffClasse.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/lists/QxSelec.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <map>
#include <set>

namespace deco_prof_principal {

// A slot is vacant both when it holds 0 and when it holds the nameless teacher, so tests on a slot
// go through here instead of comparing with 0.
bool Vide(uint32_t professeur) { return professeur == 0 || professeur == ProfesseurSansNom(); }

std::string Nom(uint32_t professeur) { return Vide(professeur) ? std::string() : NomCompletProfesseur(professeur, 5); }

} // namespace deco_prof_principal
namespace dpp = deco_prof_principal;

TTFrameDecoClassePP::TTFrameDecoClassePP(TQxbsSkinData* skin) : TQxDecoSelec(skin)
{
    setObjectName(QStringLiteral("FrameDecoClassePP"));
    CaseSansPP = new TQxCheckBox(this);
    CaseSansPP->setObjectName(QStringLiteral("CaseSansPP"));
    // The filter is applied while rows are built, in AjouterLigne, so changing the box calls for a
    // refresh of the window.
    CaseSansPP->OnClick = [this](QObject*) { Rafraichir(1); };
    resize(360, 26);
}

void TTFrameDecoClassePP::InitialiserPour(uint32_t professeur)
{
    CaseSansPP->SetCaption(TexteTraduit("FicheVOK_DecoProfPrincipalClasseCheckBox"));
    // Unticked without notification, so that OnClick does not start a refresh while FProfesseur
    // still holds the previous value.
    CaseSansPP->CocherSansNotification(false);
    FProfesseur = professeur;
    FNomProfesseur = NomCompletProfesseur(professeur, 5);
}

void TTFrameDecoClassePP::resizeEvent(QResizeEvent* e)
{
    TQxDecoSelec::resizeEvent(e);
    // The clamp keeps the size from going negative in a narrow frame. At the initial 360 by 26 the
    // box gets 348 by 20.
    CaseSansPP->setGeometry(6, 3, std::max(0, width() - 12), std::max(0, height() - 6));
}

// Adds at most one row per class and gives up silently when the class is already listed or its
// main teachers cannot be read.
void TTFrameDecoClassePP::AjouterLigne(uint32_t classe, double duree)
{
    uint32_t premier = 0, second = 0;
    if (std::any_of(FLignes.begin(), FLignes.end(), [&](const auto& l) { return l.Classe == classe; }) ||
        !ProfsPrincipauxDeClasse(classe, premier, second))
        return;
    // With the box ticked, a single occupied slot is enough to leave the class out, even when the
    // occupant is this teacher.
    if (CaseSansPP->Checked() && !(dpp::Vide(premier) && dpp::Vide(second)))
        return;
    TLigneAffichage l;
    l.Classe = classe;
    l.Enseigne = duree != 0;
    l.Libelle = NomClasse(classe) + " (" + TOutilDuree::DureeEnChaine(TypeDuree{duree}) + ")";
    l.Premier = premier;
    l.NomPremier = dpp::Nom(premier);
    l.Second = second;
    l.NomSecond = dpp::Nom(second);
    // A vacant slot holding 0 cannot pass for this teacher, because ConstruireLignes stops before
    // adding rows when FProfesseur is 0.
    l.EstPremier = premier == FProfesseur;
    l.EstSecond = second == FProfesseur;
    FLignes.push_back(std::move(l));
}

// Rebuilds the rows from the records, so flags changed by clicks but not yet written are lost.
// Without a teacher the list stays empty.
void TTFrameDecoClassePP::ConstruireLignes()
{
    FLignes.clear();
    if (FProfesseur == 0)
        return;
    for (const auto& [classe, duree] : DureesDesClassesDuProfesseur(FProfesseur))
        if (duree != 0)
            AjouterLigne(classe, duree);
    // Runs after the taught classes on purpose: a class both taught for 2 hours and led is already
    // listed, so this call with 0 is dropped and the row keeps its duration and Enseigne. Only
    // classes led without teaching enter here.
    for (uint32_t classe : ClassesDuProfPrincipal(FProfesseur))
        AjouterLigne(classe, 0);
    // Sorting has to be finished before the first click, since FLignesModifiees refers to rows by
    // index.
    std::stable_sort(FLignes.begin(), FLignes.end(),
                     [](const TLigneAffichage& a, const TLigneAffichage& b) { return a.Libelle < b.Libelle; });
}

// Decides from the present ticks, so one click can lock or free the other cell of the row. A row
// or column out of range counts as locked, which Basculer relies on before indexing FLignes.
bool TTFrameDecoClassePP::CelluleVerrouillee(int32_t ligne, int32_t colonne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignes.size())
        return true;
    const TLigneAffichage& l = FLignes[size_t(ligne)];
    // In a class he does not teach, an existing tick can be removed but no new one set. A teacher
    // ticked only as second must give that up before he can be ticked as first.
    if (colonne == 1)
        return (!l.Enseigne && !l.EstPremier) || (l.EstSecond && !l.EstPremier);
    if (colonne == 2) {
        if (!l.Enseigne && !l.EstSecond)
            return true;
        // The second slot opens only if someone else holds the first. With Premier 0 and no tick,
        // column 2 is locked; with Premier 40 and this teacher 7, it is open. If the recorded
        // first is 7 himself and he has just been unticked, it stays locked, as the first slot is
        // being vacated.
        if (!l.EstPremier && !l.EstSecond && (dpp::Vide(l.Premier) || l.Premier == FProfesseur))
            return true;
        // Ticked as first only, he cannot take the second slot as well; if both are ticked, either
        // can be removed.
        return l.EstPremier && !l.EstSecond;
    }
    return true;
}

// The recorded occupant comes first, then the pending tick, then the state of the other slot. For
// Premier 40, a vacant Second and no tick, column 2 gives the hint for a single main teacher.
std::string TTFrameDecoClassePP::Conseil(int32_t ligne, int32_t colonne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignes.size() || (colonne != 1 && colonne != 2))
        return {};
    const TLigneAffichage& l = FLignes[size_t(ligne)];
    const bool premier = colonne == 1;
    const uint32_t occupant = premier ? l.Premier : l.Second;
    const uint32_t autre = premier ? l.Second : l.Premier;
    const bool coche = premier ? l.EstPremier : l.EstSecond;
    const std::string& nom = premier ? l.NomPremier : l.NomSecond;
    if (!dpp::Vide(occupant)) {
        std::string texte = TraduireCleFormat(premier ? "FicheVOK_DecoProfPrincipalClassePP1Hint"
                                                      : "FicheVOK_DecoProfPrincipalClassePP2Hint",
                                              {nom});
        // The slot is recorded for one teacher and ticked for another, so a second line names the
        // newcomer. Both names are built with the same format argument, which is what makes them
        // comparable.
        if (coche && nom != FNomProfesseur)
            texte += "\n" + TraduireCleFormat("FicheVOK_DecoProfPrincipalClasseRempHint", {FNomProfesseur});
        return texte;
    }
    if (coche)
        return TraduireCleFormat(premier ? "FicheVOK_DecoProfPrincipalClasseFutur1Hint"
                                         : "FicheVOK_DecoProfPrincipalClasseFutur2Hint",
                                 {FNomProfesseur});
    if (!dpp::Vide(autre))
        return TraduireCle("FicheVOK_DecoProfPrincipalClasseHintUnSeulProf");
    return TraduireCle("FicheVOK_DecoProfPrincipalClasseHintSansProf");
}

// Flips the flag only: Premier, Second and their names keep the recorded state until the rows are
// rebuilt.
bool TTFrameDecoClassePP::Basculer(int32_t ligne, int32_t colonne)
{
    if ((colonne != 1 && colonne != 2) || CelluleVerrouillee(ligne, colonne))
        return false;
    TLigneAffichage& l = FLignes[size_t(ligne)];
    if (colonne == 1)
        l.EstPremier = !l.EstPremier;
    else
        l.EstSecond = !l.EstSecond;
    // A row is noted once, at its first click: clicks on rows 3, 1 and 3 give {3, 1}. A row ticked
    // and then unticked stays noted and is written with its final flags.
    if (std::find(FLignesModifiees.begin(), FLignesModifiees.end(), ligne) == FLignesModifiees.end())
        FLignesModifiees.push_back(ligne);
    return true;
}

// Writes the noted rows in first-click order, each with its final pair of flags. Returns false
// without writing when the class table is missing or no row was noted.
bool TTFrameDecoClassePP::Appliquer()
{
    if (cadre::Handle(TableClasse) == nullptr || FLignesModifiees.empty())
        return false;
    uint32_t total = 0;
    for (int32_t i : FLignesModifiees) {
        const TLigneAffichage& l = FLignes[size_t(i)];
        AppliquerProfPrincipalDeClasse(l.Classe, FProfesseur, l.EstPremier, l.EstSecond, l.Enseigne, total);
    }
    // Reported once, after the loop, with the total for all the rows rather than a message per
    // class.
    if (total > 0)
        AfficherMessage(true, TraduireCle("WinAffClasseConseilsDeClasseDepositionnes") + " (" + std::to_string(total) + ")",
                        "", true, 0, BoutonsMessage::OK, 0);
    // Without this, a second validation would write the same rows again.
    FLignesModifiees.clear();
    return true;
}

// Answers true even when Appliquer had nothing to write.
bool TTFrameDecoClassePP::Valider(TQxSelec*, const TSelectionSelec&)
{
    Appliquer();
    return true;
}

bool TTFrameDecoClassePP::Remplir(TQxSelec*, TSelectionSelec& selection, int32_t& nombreLignes, int32_t)
{
    // The noted indexes refer to the rows about to be replaced, so they have to go with them.
    FLignesModifiees.clear();
    ConstruireLignes();
    selection.clear();
    nombreLignes = static_cast<int32_t>(FLignes.size());
    return false;
}

// Returns 2 only when a tick really changed; read-only mode and locked cells give 0.
uint8_t TTFrameDecoClassePP::ClicCellule(TQxSelec*, int32_t ligne, int32_t colonne, const QRect&)
{
    if (cadre::ModeConsultation())
        return 0;
    return Basculer(ligne, colonne) ? 2 : 0;
}

void TTFrameDecoClassePP::TexteCellule(TQxSelec* sender, int32_t colonne, int32_t ligne, TCelluleSelec& cellule) const
{
    if (ligne < 0) {
        static const char* const titres[] = {"FicheVOK_DecoProfPrincipalClasseLabelClasse",
                                             "FicheVOK_DecoProfPrincipalLabelNom1", "FicheVOK_DecoProfPrincipalLabelNom2"};
        if (colonne >= 0 && colonne < 3)
            cellule.Texte = TraduireCle(titres[colonne]);
        return;
    }
    if (size_t(ligne) >= FLignes.size())
        return;
    const TLigneAffichage& l = FLignes[size_t(ligne)];
    if (colonne == 0)
        cellule.Texte = l.Libelle;
    else if (colonne == 1 || colonne == 2) {
        // The name shown is the recorded occupant's, even when the tick drawn beside it is this
        // teacher's pending one.
        cellule.Texte = colonne == 1 ? l.NomPremier : l.NomSecond;
        // The colour comes from the window's own list, so locked cells keep the default pen when
        // no list is available.
        if (CelluleVerrouillee(ligne, colonne) && sender != nullptr && sender->ListeChoix != nullptr)
            cellule.Pinceau = QCouleur(sender->ListeChoix->JeuCouleurs().Couleurs[1]);
    }
}

bool TTFrameDecoClassePP::DessinerCellule(int32_t colonne, int32_t ligne, QPainter& canvas, const QRect& rect) const
{
    if (ligne < 0 || size_t(ligne) >= FLignes.size() || (colonne != 1 && colonne != 2))
        return false;
    const TLigneAffichage& l = FLignes[size_t(ligne)];
    if (!(colonne == 1 ? l.EstPremier : l.EstSecond))
        return false;
    const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "CocheVerte");
    // Centred vertically: a 16-pixel image in a 20-pixel cell starts 2 pixels below its top. A
    // missing image simply leaves the cell without a tick.
    if (!image.isNull())
        canvas.drawImage(rect.left() + 2, rect.top() + (rect.height() - image.height()) / 2, image);
    return false; // the name is written beside the tick
}

bool AfficherClassesPPDuProfesseur(uint32_t professeur, const QRect& ancrage)
{
    if (professeur == 0 || dpp::Vide(professeur))
        return false;
    auto* cadreDeco = new TTFrameDecoClassePP;
    auto* fenetre = new TQxSelecAvecHandlers(
        nullptr, ancrage, nullptr,
        QString::fromStdString(TraduireCleFormat("WinFrameDecoClasseTitre", {NomCompletProfesseur(professeur, 5)})),
        [cadreDeco](TQxSelec* s, int32_t colonne, int32_t ligne, bool, TCelluleSelec& c) {
            cadreDeco->TexteCellule(s, colonne, ligne, c);
        },
        [cadreDeco](TQxSelec*, int32_t colonne, int32_t ligne, bool, QPainter& p, const QRect& rect) {
            return cadreDeco->DessinerCellule(colonne, ligne, p, rect);
        },
        [cadreDeco](TQxSelec*, int32_t colonne, int32_t ligne, std::string& texte) {
            texte = ligne < 0 ? (colonne == 1 || colonne == 2 ? TraduireCle("FicheVOK_DecoProfPrincipalClasseTitreColHint")
                                                              : std::string())
                              : cadreDeco->Conseil(ligne, colonne);
        });
    fenetre->setObjectName(QStringLiteral("ChoixClassesPP"));
    // Must come before the window runs, because filling it reads FProfesseur.
    cadreDeco->InitialiserPour(professeur);
    fenetre->FixerLargeursColonnes({-80, -140, -140});
    fenetre->FixerHauteursTitres({1.0});
    bool change = false;
    const int32_t resultat = cadreDeco->ExecuterDans(fenetre, osModale | osSansSelection | osAvecConseils, false);
    change = resultat == ResultatSelec::Ok;
    // The window's handlers hold a bare pointer to the frame, so the window is destroyed first.
    delete fenetre;
    delete cadreDeco;
    return change;
}

void InscrireFicheVOK_DecoProfPrincipalClasse(std::function<void()>& affecterPPClasses)
{
    VOK_UNITE_INSCRITE();
    affecterPPClasses = [] {
        if (cadre::ModeConsultation())
            return;
        const TypeInfosListe& infos = InfosGenre(2); // the teachers
        // Falls back on the pending selection when nothing is selected. Only the first teacher is
        // used: {7, 9} opens the window for 7.
        const TListeCardinaux& choisis = infos.Selection.Nombre > 0 ? infos.Selection : infos.ASelectionner;
        if (choisis.Nombre == 0)
            return;
        // The displays are refreshed only after the window closed with Ok.
        if (AfficherClassesPPDuProfesseur(choisis.Elements[0], {}))
            ActualiserAffichages(true, false, false, 0);
    };
}
