/*
 * Lets the user choose the teachers of forecast services and writes the choice to them.
 * OuvrirAffectationProfesseurs sends a single service straight to ChoisirProfesseurs; several go
 * through a form with one row per service, where the teachers are held per subject. The form edits
 * its own lists and writes them only when it closes on OK. Teachers travel as positions in an
 * index, not as record numbers, and are converted when a name is needed. ChoisirProfesseurs
 * borrows the shared selection window and a global list of ticks, so it must give both back before
 * it returns.
 */
#include "forecast/ui/FicAffectationProfesseur.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_affectation_professeur {

// Smallest height of a data row and fixed height of the title row. DessinerCellule's limit of 20
// for merged cells is this height plus one grid line, so the two must change together.
constexpr int32_t HauteurMinimale = 19;
constexpr int32_t LargeurMatiere = 160, LargeurClasse = 80, LargeurProfesseurs = 200;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 25;
constexpr int32_t IndexNomAP = 3;

// The ticks of the choice in progress, shared by the window's click and drawing callbacks. There
// is a single one, so only one choice can run at a time.
TListeCardinaux ChoisisAP;

// Turns a subject's rank back into its record number. Returns 0 for rank 0 or when the table has
// no handle.
uint32_t MatiereDeRangAP(uint32_t rang)
{
    void* h = cadre::Handle(TableMatiere);
    return h != nullptr && rang != 0 ? XiArticleALaPosition(h, rang, IndexNomAP) : 0;
}

// The same conversion for a teacher's position. Callers need it before asking for a name, since
// the lists hold positions.
uint32_t ProfesseurDePositionAP(uint32_t position)
{
    void* h = cadre::Handle(TableProfesseur);
    return h != nullptr && position != 0 ? XiArticleALaPosition(h, position, IndexNomAP) : 0;
}

// Sorts and removes duplicates on the way: 8, 3, 8 gives 3, 8. The callers that keep the result in
// a local variable release it with LibererListeCardinaux.
TListeCardinaux ListeDe(const std::vector<uint32_t>& valeurs)
{
    TListeCardinaux liste;
    for (uint32_t v : valeurs)
        AjouterDansListeTrieeSansDoublon(v, liste);
    return liste;
}

std::vector<uint32_t> VecteurDe(const TListeCardinaux& liste)
{
    // Copies the elements, so the vector stays valid after the source list is reset. A count of 0
    // gives an empty vector.
    return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
}

} // namespace fic_affectation_professeur
namespace faprof = fic_affectation_professeur;

TListeCardinaux& ProfesseursChoisis() { return faprof::ChoisisAP; }

// Builds the grid and buttons, then the rows, and sizes the form last, because its width comes
// from the columns. The services passed in are read once, here.
TFicheAffectationProfesseur::TFicheAffectationProfesseur(const std::vector<uint32_t>& services, QWidget* parent)
    : TQxSkinFormArrondie(parent)
{
    setObjectName(QStringLiteral("FicheAffectationProfesseur"));
    SetCaption(TexteTraduit("FicAffectationProfesseurTitre"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    ListeService = ListePrevision(zone, "ListeService",
                                  {.ColonnesFixes = 0, .LignesFixes = 1, .HauteurLigne = faprof::HauteurMinimale,
                                   .Options = AvecModification | AvecMultiSelec, .Barres = TScrollStyle::ssVertical});
    ListeService->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    ListeService->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    // The merged cells are placed according to the visible part of the grid, so a scroll needs a
    // full repaint; pixels merely shifted would leave their texts in the wrong place.
    ListeService->OnTopLeftChanged = [this](QObject*) { ListeService->Liste()->viewport()->update(); };
    // One routine draws titles and data alike and tells them apart by the row.
    const auto dessin = [this](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState e) {
        DessinerCellule(liste, colonne, ligne, rect, e);
    };
    ListeService->AjouterColonne("1", faprof::LargeurMatiere, dessin, nullptr, dessin, nullptr, "");
    ListeService->AjouterColonne("2", faprof::LargeurClasse, dessin, nullptr, dessin, nullptr, "");
    // Only the teachers' column opens an entry. ModifierProfesseursDeLigne does it whole, with its
    // own window.
    ListeService->AjouterColonne("3", faprof::LargeurProfesseurs, dessin, nullptr, dessin,
                                 [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                                     continuer = false;
                                     ModifierProfesseursDeLigne(ligne);
                                 },
                                 "");

    BtnAnnuler = BoutonPrevision(zone, "BtnAnnuler", TexteTraduit("FicAffectationProfesseurAnnuler"),
                                 TBoutonDialogue::Annuler);
    BtnValider = BoutonPrevision(zone, "BtnValider", TexteTraduit("FicAffectationProfesseurValider"),
                                 TBoutonDialogue::OK);

    // Must precede Actualiser, which derives the row count and row height from these rows.
    ConstruireLignesAffectation(services);
    Actualiser();
    const int32_t largeurListe = ListeService->LargeurNecessaire() + 2 + TQxSkinListe::LargeurAscenseur();
    const int32_t hauteurListe = 400;
    ListeService->setGeometry(10, 10, largeurListe, hauteurListe);
    ListeService->DisposerComposants();
    const int32_t largeur = largeurListe + 20;
    // With a list of 400 pixels the buttons start at 420, and the form ends at 455 once their 25
    // pixels and a margin of 10 are added.
    const int32_t haut = 10 + hauteurListe + 10;
    PlacerBoutonsADroite(largeur, haut, faprof::HauteurBouton,
                         {{BtnValider, faprof::LargeurBouton}, {BtnAnnuler, faprof::LargeurBouton}});
    SetClientWidth(largeur);
    SetClientHeight(haut + faprof::HauteurBouton + 10);
}

// Reads the services into rows, gathers the teachers per subject, sorts, then numbers the rows
// within each subject. The grouping relies on the sort, which brings a subject's rows together.
void TFicheAffectationProfesseur::ConstruireLignesAffectation(const std::vector<uint32_t>& services)
{
    FLignes.clear();
    FListes.clear();
    for (uint32_t service : services) {
        // A number whose service no longer exists gives no row, so the form may hold fewer rows
        // than the list passed in.
        if (!ServicePrevisionnelExiste(service))
            continue;
        const TServicePrevisionnel s = LireServicePrevisionnel(service);
        TLigneAffectation ligne;
        ligne.Classe = s.Classe;
        ligne.RangClasse = PositionDeRessource(2, s.Classe);
        ligne.RangMatiere = RangMatiere(s.Matiere);
        ligne.Duree = s.DureeClasse + s.DureeDedoublee + s.DureeReduite;
        ligne.Service = service;
        FLignes.push_back(ligne);
        // The subject's teachers: the union of those its services start with.
        std::vector<uint32_t>& liste = FListes[ligne.RangMatiere];
        // Inserting at the lower bound keeps the list sorted, which the search just above
        // requires. Services with teachers 2, 5 and 5, 9 give 2, 5, 9 for their subject.
        for (uint32_t p : PositionsProfesseursDuService(service))
            if (!std::binary_search(liste.begin(), liste.end(), p))
                liste.insert(std::lower_bound(liste.begin(), liste.end(), p), p);
    }
    // Subject first, then class. The stable sort keeps the order received for two services of the
    // same subject and class.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TLigneAffectation& a, const TLigneAffectation& b) {
        return std::tie(a.RangMatiere, a.RangClasse) < std::tie(b.RangMatiere, b.RangClasse);
    });
    // Walks the runs of equal subjects. Ranks 5, 5, 7 give sizes 2, 2, 1 and places 1, 2, 1, from
    // which DessinerCellule works out the merged cells.
    for (size_t debut = 0; debut < FLignes.size();) {
        size_t fin = debut;
        while (fin < FLignes.size() && FLignes[fin].RangMatiere == FLignes[debut].RangMatiere)
            ++fin;
        for (size_t i = debut; i < fin; ++i) {
            FLignes[i].TailleGroupe = uint32_t(fin - debut);
            FLignes[i].RangDansGroupe = uint32_t(i - debut + 1);
        }
        debut = fin;
    }
}

// Joins the names of the subject's teachers with commas, or gives the text for an undesignated
// teacher when there is none. The same text is used to measure the rows and to draw the cell.
QString TFicheAffectationProfesseur::TexteProfesseurs(uint32_t rangMatiere) const
{
    const auto it = FListes.find(rangMatiere);
    if (it == FListes.end() || it->second.empty())
        return TexteTraduit("WinProfesseur/NomProfNonDesigné");
    std::string texte;
    for (uint32_t p : it->second) {
        if (!texte.empty())
            texte += ", ";
        texte += NomCompletProfesseur(faprof::ProfesseurDePositionAP(p), 3);
    }
    return QString::fromStdString(texte);
}

// Finds one height that suits the whole grid, since the data rows share a default height.
void TFicheAffectationProfesseur::AjusterHauteurLignesAffectation()
{
    TVokStringList* l = ListeService->Liste();
    const QFontMetrics mesure(l->font());
    int32_t hauteur = faprof::HauteurMinimale;
    for (const TLigneAffectation& ligne : FLignes) {
        const auto it = FListes.find(ligne.RangMatiere);
        if (it == FListes.end() || it->second.empty() || ligne.TailleGroupe == 0)
            continue;
        const QRect zone = mesure.boundingRect(QRect(0, 0, faprof::LargeurProfesseurs, 10000), Qt::TextWordWrap,
                                               TexteProfesseurs(ligne.RangMatiere));
        // The text is spread over the subject's rows and rounded up: 70 pixels over 3 rows ask for
        // 24 each, where 23 would cut the last line. The largest need wins.
        const int32_t besoin = int32_t(std::ceil(double(zone.height()) / ligne.TailleGroupe));
        hauteur = std::max(hauteur, besoin);
    }
    l->SetDefaultRowHeight(hauteur);
    // The title row keeps its own height however tall the data rows become.
    ListeService->AffecterHauteurLigne(0, faprof::HauteurMinimale);
}

// Brings the grid back in line with the rows and drops the selection. It is needed after a change
// of teachers, since a longer text can call for taller rows.
void TFicheAffectationProfesseur::Actualiser()
{
    FServicesSelectionnes.clear();
    ListeService->ViderSelection();
    AjusterHauteurLignesAffectation();
    // The row height is settled before the rows are laid out, and the title's height is set again
    // after it.
    ListeService->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    ListeService->AffecterHauteurLigne(0, faprof::HauteurMinimale);
    ListeService->Liste()->viewport()->update();
}

void TFicheAffectationProfesseur::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    Actualiser();
}

// Edits the teachers of the row's whole subject, not of its service alone. Returns false, with the
// stored list unchanged, on the title row, in consultation mode or when the choice is cancelled.
bool TFicheAffectationProfesseur::ModifierProfesseursDeLigne(int32_t ligne)
{
    const int32_t i = ligne - ListeService->Liste()->FixedRows();
    if (ModeConsultation() || i < 0 || size_t(i) >= FLignes.size())
        return false;
    const uint32_t rang = FLignes[size_t(i)].RangMatiere;
    // Every row of the subject is selected with its service.
    FServicesSelectionnes.clear();
    ListeService->ViderSelection();
    for (size_t k = 0; k < FLignes.size(); ++k)
        if (FLignes[k].RangMatiere == rang) {
            // Grid rows count from 1 below the title, so the first row of FLignes is selected as
            // 1.
            ListeService->SelectionnerLigne(uint32_t(k + 1));
            // Inserted at its sorted place, so the list of services stays in ascending order.
            FServicesSelectionnes.insert(
                std::lower_bound(FServicesSelectionnes.begin(), FServicesSelectionnes.end(), FLignes[k].Service),
                FLignes[k].Service);
        }
    // The choice works on a copy, so a cancel has nothing to undo.
    std::vector<uint32_t> liste = FListes[rang];
    if (!ChoisirProfesseurs(liste))
        return false;
    // Held in the form only; the services themselves are written by Valider.
    FListes[rang] = liste;
    Actualiser();
    MarquerBaseModifiee();
    return true;
}

// Gives every service the full list of its subject, including subjects the user did not open. As
// those lists start as a union, a service may receive teachers that only another service of the
// same subject had.
void TFicheAffectationProfesseur::Valider()
{
    for (const TLigneAffectation& ligne : FLignes) {
        const auto it = FListes.find(ligne.RangMatiere);
        if (it == FListes.end())
            continue;
        TListeCardinaux liste = faprof::ListeDe(it->second);
        AffecterProfesseursAuService(ligne.Service, liste);
        // A new list is built for each service and released once it has been passed on.
        LibererListeCardinaux(liste);
    }
}

// OK writes before the base class closes the form, so the services are up to date when exec
// returns and the caller refreshes the displays. Any other result writes nothing.
void TFicheAffectationProfesseur::done(int resultat)
{
    if (resultat == ResultatMessage::OK)
        Valider();
    TQxSkinFormArrondie::done(resultat);
}

// Draws a title, a class cell for its own row, or a subject or teachers cell spread over the
// subject's rows. The early returns restore the painter themselves to balance the save.
void TFicheAffectationProfesseur::DessinerCellule(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect,
                                                  uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    p->save();
    if (ligne < l->FixedRows()) {
        static const char* titres[] = {"FicAffectationProfesseurMatiere", "FicAffectationProfesseurClasse",
                                       "FicAffectationProfesseurProfesseurs"};
        MettreEnGras(*p);
        p->setPen(QColor(Qt::black));
        // The column is held between 0 and 2 so that it cannot index past the three titles.
        DessinerTexteCellule(*p, rect, 2, 0, TexteTraduit(titres[std::clamp(colonne, 0, 2)]),
                             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    const size_t i = size_t(ligne - l->FixedRows());
    if (i >= FLignes.size()) {
        p->restore();
        return;
    }
    const TLigneAffectation& r = FLignes[i];
    const QColor face = QCouleur(clBtnFace);
    // The class is the only column drawn row by row, and the only one that shows the selection.
    if (colonne == 1) {
        const bool selectionnee = (etat & gdSelected) != 0;
        p->fillRect(rect, selectionnee ? QColor(Qt::darkBlue) : face);
        p->setPen(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
        EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(NomClasse(r.Classe)),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    // The subject and its teachers: one cell over the rows of the subject, kept under the title row.
    const int32_t pas = l->DefaultRowHeight() + 1;
    // Rebuilds the whole subject's rectangle from any of its rows. For row 2 of 3, at top 41 and
    // 19 high, the step is 20: the top goes up to 21 and the height becomes 19 + 20 + 20 = 59,
    // which is three rows and two lines.
    QRect groupe(rect.left(), rect.top() - int32_t(r.RangDansGroupe - 1) * pas, rect.width(),
                 rect.height() + int32_t(r.TailleGroupe - r.RangDansGroupe) * pas + int32_t(r.RangDansGroupe - 1) * pas);
    // Cutting the rectangle to the visible area also centres the text in what can be seen, so a
    // long group keeps its subject in view while scrolling.
    groupe.setTop(std::max(groupe.top(), 20));
    groupe.setBottom(std::min(groupe.bottom(), l->viewport()->height() - 1));
    if (colonne == 0) {
        p->fillRect(groupe, face);
        p->setPen(QColor(Qt::black));
        EcrireTexteCellule(*p, groupe, 3, 0, QString::fromStdString(LibelleMatiere(faprof::MatiereDeRangAP(r.RangMatiere))),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    } else {
        p->fillRect(groupe, QColor(Qt::white));
        p->setPen(QColor(Qt::black));
        const QRect texte = groupe.adjusted(2, 2, -2, -2);
        p->drawText(texte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, TexteProfesseurs(r.RangMatiere));
    }
    p->restore();
}

// Runs the teacher choice in the shared window: loads the current positions as ticks, sets its own
// columns and click handling, executes, then restores the window. The vector is replaced only on
// validation; a cancel returns false and leaves it as it was.
bool ChoisirProfesseurs(std::vector<uint32_t>& positions, const std::string& legende, const std::string& annuler)
{
    TFicheSelection& f = *FicheSelection();
    // The window is shared, so a choice still open in it is cancelled before its contents are
    // replaced.
    if (f.isVisible())
        f.Annuler();
    TListeCardinaux& choisis = ProfesseursChoisis();
    // The old content is released before the list is overwritten, as the assignment below does not
    // reuse it.
    LibererListeCardinaux(choisis);
    choisis = faprof::ListeDe(positions);
    f.Contexte = {};
    f.Preparer(2, 0, true, false, false);
    // Each teacher's forecast services and due service, in minutes.
    const uint32_t sansNom = RessourceSansNom(0);
    // Runs over the lines before the display, so the drawing callbacks only read the stored
    // figures. The undesignated teacher is skipped and has no hours.
    ParcourirLignesSelection([sansNom] {
        if (TableLignesSelection()->Article != sansNom)
            CalculerServiceProfesseur();
        return 0;
    });
    f.SetCaption(legende.empty() ? TexteTraduit("FicAffectationProfesseurProfesseurs") : QString::fromStdString(legende));
    f.BoutonAnnuler->SetCaption(annuler.empty() ? TexteTraduit("FicAffectationProfesseurAnnuler")
                                                : QString::fromStdString(annuler));
    // A click on the first row empties the choice, one on a teacher ticks or unticks him (the window's
    // click-to-tick choice: the row is not kept selected); what is ticked, even nothing, may be validated.
    f.SurBasculerPeriode = [sansNom, &f](int32_t ligne) {
        // Clicks count lines from 0 and the selection table from 1. Positioning must succeed
        // before the current line is read.
        if (ligne >= 0 && PositionnerSurLigneListe(ligne + 1)) {
            const uint32_t prof = TableLignesSelection()->Article;
            TListeCardinaux& marques = ProfesseursChoisis();
            // Ticking "nobody" and ticking a teacher exclude each other without extra state: the
            // first line counts as ticked exactly when the list is empty.
            if (prof == sansNom)
                ReinitialiserListeCardinaux(marques);
            else if (const uint32_t rang = PositionDeRessource(0, prof); !RetirerDeListeTriee(rang, marques))
                AjouterDansListeTrieeSansDoublon(rang, marques);
            f.ListeSelection->Liste()->update();
        }
        return true;
    };
    const auto titre = [](const char* cle) {
        return [cle](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr)
                return;
            MettreEnGras(*canvas);
            canvas->drawText(rect, Qt::AlignCenter, TexteTraduit(cle));
        };
    };
    // Makes the drawing routine for either hours column: Valeur for the occupation, Valeur2 for
    // the quota.
    const auto heures = [sansNom](bool quotite) {
        return [sansNom, quotite](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const LigneSelection& r = *TableLignesSelection();
            if (r.Article == sansNom)
                return;
            canvas->drawText(rect, Qt::AlignCenter,
                             QString::fromStdString(TOutilDuree::MinutesEnChaine(double(quotite ? r.Valeur2 : r.Valeur))));
        };
    };
    // Replaces whatever columns the previous use of the window left behind.
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 200, titre("FicAffectationProfesseurNom"), nullptr,
        [sansNom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const uint32_t prof = TableLignesSelection()->Article;
            // Loaded at the first drawing and kept for later ones; a missing image only leaves the
            // tick out.
            static const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
            const TListeCardinaux& marques = ProfesseursChoisis();
            uint32_t position = 0;
            const bool cochee = prof == sansNom ? marques.Nombre == 0
                                                : ChercherDansListeTriee(PositionDeRessource(0, prof), marques, position);
            // Centred in the 20 pixels kept free left of the name: an image 16 wide starts 2
            // pixels in.
            if (cochee && !coche.isNull())
                canvas->drawImage(rect.left() + (20 - coche.width()) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                                  coche);
            const QRect texte = rect.adjusted(20, 0, 0, 0);
            if (prof == sansNom)
                canvas->drawText(texte, Qt::AlignCenter, TexteTraduit("WinProfesseur/NomProfNonDesigné"));
            else
                canvas->drawText(texte.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::fromStdString(NomCompletProfesseur(prof, 2)));
        },
        nullptr, "");
    f.ListeSelection->AjouterColonne("2", 50, titre("FicAffectationProfesseurOccupation"), nullptr, heures(false), nullptr, "");
    f.ListeSelection->AjouterColonne("3", 50, titre("FicAffectationProfesseurQuotite"), nullptr, heures(true), nullptr, "");
    f.ListeSelection->Liste()->SetFixedRows(1);
    f.ListeSelection->Liste()->SetVokOptions(0);
    // The shared list gets its own grid lines back afterwards.
    TVokStringList* grille = f.ListeSelection->Liste();
    // Read before the change below, so that the exact options can be put back once the window
    // closes.
    const TListOptions options = grille->Options();
    grille->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
    PlacerAuProchainAffichage() = true;
    const QRect ecran = TFicheSelection::GeometrieEcran ? TFicheSelection::GeometrieEcran() : QRect(0, 0, 1024, 768);
    // Placed a third of the way across and down the screen: 341, 256 on the fallback area.
    const QRect reference(ecran.left() + ecran.width() / 3, ecran.top() + ecran.height() / 3, 110, 300);
    // One more than the lines of the table, for the title row.
    const int32_t lignes = static_cast<int32_t>(NombreLignesSelection()) + 1;
    const bool valide = f.Executer(reference, lignes, [] { return true; }, {}, false, false) == 1;
    // Copied before the ticks are reset below. An empty list is a valid answer and clears the
    // caller's positions.
    if (valide)
        positions = faprof::VecteurDe(ProfesseursChoisis());
    // Removed so that the next user of the window does not inherit the ticking of teachers.
    f.SurBasculerPeriode = nullptr;
    grille->SetOptions(options);
    ReinitialiserListeCardinaux(ProfesseursChoisis());
    return valide;
}

bool OuvrirAffectationProfesseurs(const std::vector<uint32_t>& services)
{
    // A base open for consultation gives no teacher.
    if (services.empty() || ModeConsultation())
        return false;
    // A single service needs no grouping by subject: the choice opens directly and its result is
    // written at once.
    if (services.size() == 1) {
        const uint32_t service = services.front();
        std::vector<uint32_t> professeurs = PositionsProfesseursDuService(service);
        if (!ChoisirProfesseurs(professeurs))
            return false;
        TListeCardinaux liste = faprof::ListeDe(professeurs);
        AffecterProfesseursAuService(service, liste);
        LibererListeCardinaux(liste);
        ActualiserAffichages(true, false, false, 0);
        return true;
    }
    // The form lives only for this call. Its writes are done by the time exec returns, so only the
    // refresh remains, and a cancel skips it.
    TFicheAffectationProfesseur fiche(services);
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    ActualiserAffichages(true, false, false, 0);
    return true;
}
