/*
 * Shows the classes of the current meeting session in a two-column list, and lets the user add or
 * remove them outside consultation mode. The rows are drawn from a vector of class numbers,
 * FClasses, which has to be rebuilt after each change to the session's classes. The panel holding
 * the list is moved into a host widget while the form object stays apart and is reached through
 * one shared pointer. Adding and removing follow the same path: change the relation, update the
 * meetings of the classes concerned, rebuild the rows, then refresh the other displays.
 */
#include "meetings/ui/FicAffListeClasseSessionRencontre.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheListeGenre.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <algorithm>
#include <string>

namespace fic_classes_session_rencontre {

// A QPointer becomes null by itself when the form is destroyed, so FicheClassesSession never
// returns a dangling form.
QPointer<TFicheAffListeClasseSessionRencontre> Instance;

// Starting width only; the panel's resize handling replaces it in both columns.
constexpr int32_t LargeurColonne = 84;

// "C N" of the first principal teacher, and ", " with the second's when the first is a real teacher.
std::string ProfesseursPrincipaux(uint32_t classe)
{
    std::string noms = NomProfPrincipalClasse(classe, 7);
    if (noms.empty())
        return {};
    if (const std::string second = NomProfPrincipal2Classe(classe, 7); !second.empty())
        noms += ", " + second;
    return noms;
}

void DessinerTitre(TVokStringList* liste, const char* cle, QRect& rect)
{
    DessinerTitreFixeFicheListe(liste, cle, rect);
}

// The classes a session may still take, in the order of their names.
std::vector<uint32_t> ClassesCandidates(uint32_t session)
{
    // The position of a class in this vector matters: the picker's answer is read back as indexes
    // into it.
    std::vector<uint32_t> classes;
    void* table = cadre::Handle(TableClasse);
    ParcourirClasses(3, [&] {
        const uint32_t classe = XiNumeroCourant(table);
        if (classe != ClasseSansNom() && !ClasseDansSession(classe, session))
            classes.push_back(classe);
        return false;
    });
    return classes;
}

} // namespace fic_classes_session_rencontre
namespace fcsr_classes = fic_classes_session_rencontre;

TFicheAffListeClasseSessionRencontre::TFicheAffListeClasseSessionRencontre(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FicheAffListeClasseSessionRencontre"));
    PanelFenetreClasseRencontre = new TQxSkinPanel(this);
    PanelFenetreClasseRencontre->setObjectName(QStringLiteral("PanelFenetreClasseRencontre"));
    FPanel = PanelFenetreClasseRencontre;
    PanelFenetreClasseRencontre->SetBevelInner(TBevelCut::bvNone);
    PanelFenetreClasseRencontre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre = new TQxSkinPanelTitre(PanelFenetreClasseRencontre);
    PanelTitre->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
    ListeClasseSession = new TQxSkinListe(PanelFenetreClasseRencontre);
    ListeClasseSession->setObjectName(QStringLiteral("ListeClasseSession"));
    // The form has to watch the panel's size itself, because the panel is later given to another
    // parent and no longer follows the form.
    PanelFenetreClasseRencontre->installEventFilter(this);

    TQxSkinListe* l = ListeClasseSession;
    // The list walks its rows through a cursor, FLigneCourante. There is a single saved position,
    // so a second save before a restore replaces the first.
    l->SurSauverPointeurs = [this](QObject*) { FLigneSauvee = FLigneCourante; };
    l->SurRestaurerPointeurs = [this](QObject*) { FLigneCourante = FLigneSauvee; };
    l->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        FLigneCourante = cellule.Y;
        return ClasseDeLigne(FLigneCourante) != 0;
    };
    // The cursor moves before the test, and the walk ends when it passes the last class, where
    // ClasseDeLigne gives 0.
    l->SurAvancer = [this](QObject*, TListCoord) { return ClasseDeLigne(++FLigneCourante) != 0; };
    l->SurSuppression = [this](QObject*) { ListeClasseSessionSurSuppression(); };
    // The mode is read at each request, whereas the grid options and fixed rows are set from the
    // mode at the time the columns are declared.
    l->SurRequeteSuppression = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    l->SurRequeteCreation = l->SurRequeteSuppression;
    l->SurRequeteModification = l->SurRequeteSuppression;
    l->SurAccederCouleursFantome = [](QObject*, TColor& fond, TColor& forme) {
        fond = 255;
        forme = 0xFFFFFF;
    };
    l->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
        return ListeClasseSession->NombreLignesSelectionnees() > 0
                   ? NomClasse(ClasseDeLigne(int32_t(ListeClasseSession->LigneSelectionnee(1))))
                   : std::string();
    };
    TVokStringList& grille = *l->Liste();
    grille.LibelleCreationCourt = TraduireCle("FicListeClasseSessionRencontreNouveauCourt");
    grille.LibelleCreationLong = TraduireCle("FicListeClasseSessionRencontreNouveauLong");
    DeclarerColonnes();
    PanelFenetreClasseRencontre->hide();
}

// Turns a grid row into a class number, 0 meaning no class. With 2 fixed rows, row 2 is
// FClasses[0], while row 1 gives -1 and so 0. The sign is tested before the conversion to size_t,
// which would turn -1 into a huge index.
uint32_t TFicheAffListeClasseSessionRencontre::ClasseDeLigne(int32_t ligne) const
{
    const int32_t donnees = ligne - ListeClasseSession->Liste()->FixedRows();
    return donnees >= 0 && size_t(donnees) < FClasses.size() ? FClasses[size_t(donnees)] : 0;
}

void TFicheAffListeClasseSessionRencontre::DeclarerColonnes()
{
    using namespace fcsr_classes;
    TQxSkinListe* l = ListeClasseSession;
    TVokStringList& grille = *l->Liste();
    const bool consultation = cadre::ModeConsultation();
    // In consultation mode only multiple selection remains, and the creation row goes as well: one
    // fixed row instead of two.
    grille.SetVokOptions(consultation ? AvecMultiSelec : AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    l->SupprimerColonnes();
    // Builds the drawing routine of either column; the flag is captured by value because the
    // routine outlives this method.
    const auto cellule = [this](bool professeurs) {
        return [this, professeurs](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            const uint32_t classe = ClasseDeLigne(ligne);
            if (p == nullptr || classe == 0)
                return;
            // The brush changed for even rows must not carry over to the next cell drawn.
            p->save();
            if (!cadre::ModeConsultation() && (etat & gdSelected) == 0 && ligne % 2 == 0)
                p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
            const std::string texte = professeurs ? ProfesseursPrincipaux(classe) : NomClasse(classe);
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
            p->restore();
        };
    };
    const auto creation = [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        if (p != nullptr && !cadre::ModeConsultation())
            EcrireLibelleCreation(*p, rect, 3, TexteTraduit("FicAffListeClasseSessionRencontreAjouter"));
    };
    l->AjouterColonne(
        "1", LargeurColonne,
        [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitre(liste, "FicAffListeClasseSessionRencontreNom", rect);
        },
        creation, cellule(false),
        [this](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            // Validation never goes on to the list's own handling; on the creation row it opens
            // the class picker over the list, and on other rows it does nothing.
            continuer = false;
            if (EstLigneCreationFicheListe(liste, ligne))
                AjouterClassesSession(QRect(ListeClasseSession->mapToGlobal(QPoint(0, 0)), ListeClasseSession->size()));
        },
        "");
    // The null creation routine leaves the add label to the first column alone. The names "1" and
    // "2" are the keys by which the resize handling finds the columns.
    l->AjouterColonne(
        "2", LargeurColonne,
        [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitre(liste, "FicAffListeClasseSessionRencontreProfPrinc", rect);
        },
        nullptr, cellule(true), nullptr, "");
    // The row count is raised before the fixed rows are set, so at least one ordinary row always
    // remains: 2 rows for 1 fixed, 3 for 2.
    grille.SetRowCount(std::max(grille.RowCount(), consultation ? 2 : 3));
    grille.SetFixedRows(consultation ? 1 : 2);
}

void TFicheAffListeClasseSessionRencontre::ReconstruireLignes()
{
    FClasses = ClassesDeSessionParNom(SessionRencontreCourante());
    // The selection is held by row, and after a rebuild the same row may show another class.
    ListeClasseSession->ViderSelection();
    ListeClasseSession->InitialiserLignes(int32_t(FClasses.size()), 2, 0);
    ListeClasseSession->Liste()->viewport()->update();
}

void TFicheAffListeClasseSessionRencontre::ListeClasseSessionSurSuppression()
{
    const uint32_t session = SessionRencontreCourante();
    if (cadre::ModeConsultation() || ListeClasseSession->NombreLignesSelectionnees() == 0)
        return;
    // Only the first selected class goes.
    const uint32_t classe = ClasseDeLigne(int32_t(ListeClasseSession->LigneSelectionnee(1)));
    if (classe == 0 || !ChercherRelationClasseSession(classe, session))
        return;
    // The relation is looked up again after the question, as the data may have changed while it
    // was open. The deletion takes no argument and works on the relation just found, so nothing
    // may come between the two calls.
    if (AfficherMessage(true, TraduireCle("FicAffListeClasseSessionRencontreConfirmSupClasse"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui ||
        !ChercherRelationClasseSession(classe, session) || !SupprimerRelationClasseSession())
        return;
    MettreAJourRencontresClasses({classe}, session);
    ReconstruireLignes();
    ActualiserAffichages(true, true, true, 0);
}

// Places the title over the list, no wider than the columns need. With a title 20 high in a panel
// of 300, the list starts at 27 and is 270 high, leaving 3 pixels below.
void TFicheAffListeClasseSessionRencontre::Disposer()
{
    TQxSkinPanel* panel = PanelFenetreClasseRencontre;
    const int32_t largeurTitre = std::min(ListeClasseSession->LargeurNecessaire(), panel->width());
    const int32_t hauteurTitre = std::max(PanelTitre->sizeHint().height(), 20);
    PanelTitre->setGeometry(0, 2, std::max(largeurTitre, 0), hauteurTitre);
    ListeClasseSession->setGeometry(0, 2 + hauteurTitre + 5, panel->width(),
                                    std::max(0, panel->height() - hauteurTitre - 10));
}

bool TFicheAffListeClasseSessionRencontre::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == PanelFenetreClasseRencontre && e->type() == QEvent::Resize) {
        // The two columns share the width under the session list, less the scroll strip.
        const int32_t w = PanelFenetreClasseRencontre->width() - TQxSkinListe::LargeurAscenseur();
        ListeClasseSession->AffecterLargeurColonneNommee("1", std::max(w / 2, 20));
        // The second column takes the odd pixel, less 2: for w = 201 the widths are 100 and 99.
        // Neither goes under 20.
        ListeClasseSession->AffecterLargeurColonneNommee("2", std::max(w - w / 2 - 2, 20));
        Disposer();
    }
    return QWidget::eventFilter(objet, e);
}

// Null while the panel is not open; callers must test it.
TFicheAffListeClasseSessionRencontre* FicheClassesSession() { return fcsr_classes::Instance.data(); }

void AfficherClassesSession(QWidget* parent)
{
    if (FicheClassesSession() != nullptr)
        return;
    // The form has no parent, so it lives until FermerClassesSession deletes it.
    auto* fiche = new TFicheAffListeClasseSessionRencontre();
    fcsr_classes::Instance = fiche;
    ActualiserClassesSession();
    fiche->PanelFenetreClasseRencontre->setParent(parent);
    // Needed after the move, because Qt hides a widget when its parent changes; this second
    // refresh shows the panel again if there is a session to display.
    ActualiserClassesSession();
}

void FermerClassesSession()
{
    TFicheAffListeClasseSessionRencontre* fiche = FicheClassesSession();
    if (fiche == nullptr)
        return;
    if (fiche->PanelPresent()) {
        fiche->PanelFenetreClasseRencontre->hide();
        // Back under the form, the panel is deleted along with it instead of staying in the host.
        fiche->PanelFenetreClasseRencontre->setParent(fiche);
    }
    // Cleared before the deletion, so that a call arriving during it finds no form.
    fcsr_classes::Instance = nullptr;
    delete fiche;
}

void ActualiserClassesSession()
{
    TFicheAffListeClasseSessionRencontre* fiche = FicheClassesSession();
    if (fiche == nullptr || !fiche->PanelPresent())
        return;
    const uint8_t genre = GenreCourant();
    const uint32_t session = SessionRencontreCourante();
    // The zero kind is tested first, which keeps InfosGenre from being asked about it.
    if (genre == 0 || InfosGenre(genre).Selection.Nombre == 0 || session == 0) {
        fiche->PanelFenetreClasseRencontre->hide();
        return;
    }
    fiche->ReconstruireLignes();
    fiche->PanelTitre->SetCaption(QString::fromStdString(
        LibelleSession(session) + " - " + TraduireCle("FicAffListeClasseSessionRencontreClasseSession")));
    fiche->PanelFenetreClasseRencontre->show();
    // Comes after the caption and the rows, since the layout uses the title's preferred height and
    // the list's needed width.
    fiche->Disposer();
}

// Offers the classes not yet in the session and adds those chosen; true only if at least one
// relation was created. It also works with the panel closed, in which case no rows are rebuilt.
bool AjouterClassesSession(const QRect& rectangle)
{
    const uint32_t session = SessionRencontreCourante();
    if (cadre::ModeConsultation() || session == 0 || !ExisteSession(session))
        return false;
    const std::vector<uint32_t> candidates = fcsr_classes::ClassesCandidates(session);
    std::vector<std::string> noms;
    // The names must stay parallel to the candidates: with candidates 12, 7 and 31, a choice of 0
    // and 2 adds classes 12 and 31.
    for (uint32_t c : candidates)
        noms.push_back(NomClasse(c));
    std::vector<int32_t> choisies;
    if (ChoisirTextesDansLaSelection(TraduireCle("FicAffListeClasseSessionRencontreClasses"),
                                     TraduireCle("FicAffListeClasseSessionRencontreFermer"), noms, 138, rectangle,
                                     choisies) != 1 ||
        choisies.empty())
        return false;
    std::vector<uint32_t> ajoutees;
    // A class whose relation could not be created is skipped, and its meetings are not updated.
    for (int32_t i : choisies)
        if (CreerRelationClasseSession(candidates[size_t(i)], session))
            ajoutees.push_back(candidates[size_t(i)]);
    if (ajoutees.empty())
        return false;
    MettreAJourRencontresClasses(ajoutees, session);
    if (TFicheAffListeClasseSessionRencontre* fiche = FicheClassesSession(); fiche != nullptr && fiche->PanelPresent())
        fiche->ReconstruireLignes();
    ActualiserAffichages(true, true, true, 0);
    return true;
}
