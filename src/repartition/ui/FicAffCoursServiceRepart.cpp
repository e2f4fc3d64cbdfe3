/*
 * Lists one service's course shares and remembers which are ticked. Rows and ticks hold only
 * record numbers of the share table: a cell's content is read from the tables again when it is
 * drawn, and position guards surround the reads that move the shared current records. Remplir
 * collects the rows, picks the visible columns and sizes the dialog box. Painting goes through
 * DessinerCellule, which takes its plain text from TexteCellule, and clicks end in BasculerLigne.
 * ConstruireControles has to create the list before Remplir is called.
 */
#include "repartition/ui/FicAffCoursServiceRepart.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CellulesCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/time/OutilDuree.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/courses/EtatsCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinServiceRepartition.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <string>

namespace fic_aff_cours_service_repart {
namespace {

// The picture is loaded on the first call and then kept, as the painting of each ticked cell asks
// for it again.
const QImage& Coche()
{
    static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    return image;
}

// These values double as indexes into Colonnes and as the column numbers given to the cell
// painters, so both lists must keep the same order.
enum Colonne : int32_t { Selection, Duree, Frequence, Ponderation, Periode, Matiere, Classe, Professeur, Besoins };

// One column as declared to the list. Nom is the key by which Remplir shows or hides it, and Titre
// is a translation key, null for a column without a title.
struct TColonne {
    const char* Nom;
    int32_t Largeur; // 0: the tick's width + 4
    const char* Titre;
};
// Renaming an entry here also means changing the AfficherColonne calls in Remplir, which find
// their column by this text.
constexpr TColonne Colonnes[] = {{"ColSelection", 0, nullptr},
                                 {"ColDuree", 50, "FicAffCoursServiceRepartDuree"},
                                 {"ColFrequence", 40, "WinColonFrequenceCourt"},
                                 {"ColPonderation", 50, "WinConstPonderationC"},
                                 {"ColPeriode", 70, "FicAffCoursServiceRepartPeriode"},
                                 {"ColMatiere", 140, "FicAffCoursServiceRepartMatiere"},
                                 {"ColClasse", 110, "FicAffCoursServiceRepartClasse"},
                                 {"ColProfesseur", 130, "FicAffCoursServiceRepartProfesseur"},
                                 {"ColBesoins", 60, "FicAffCoursServiceRepartBesoins"}};

// Hint of a column's title, or an empty string for a column without one. The text for the needs
// depends on the number of periods at the time of the call, which is why Remplir has the columns
// declared again.
std::string Conseil(int32_t colonne)
{
    switch (colonne) {
    case Frequence:
        return TraduireCle("WinColonFrequenceLong");
    case Ponderation:
        return TraduireCle("WinConstPonderation");
    case Besoins:
        return TraduireCle(NombrePeriodes() < 2 ? "FicAffCoursServiceRepartHintBesoins"
                                                : "FicAffCoursServiceRepartHintBesoinsPeriodes");
    default:
        return {};
    }
}

// The current course's classes, then the classes of its parts, each once, in that order.
std::string ClassesDuCoursCourant()
{
    // Works on whatever course is current in the course table, so the caller must have read the
    // right one first, as TexteCellule does.
    TListesParGenre listes{};
    ListerRessourcesDuCoursCourantParGenre(true, false, false, listes, TypeDomaineHebdomadaire::Toutes());
    std::vector<uint32_t> classes;
    // A linear search keeps the order of first appearance. Direct classes 4 and 7 followed by
    // parts belonging to 7 and 9 give 4, 7, 9; a part without a class yields 0 and is skipped.
    const auto ajouter = [&classes](uint32_t c) {
        if (c != 0 && std::find(classes.begin(), classes.end(), c) == classes.end())
            classes.push_back(c);
    };
    const TListeCardinaux& directes = listes[GenreRessource::Classe];
    const TListeCardinaux& parties = listes[GenreRessource::Partie];
    for (uint32_t i = 0; i < directes.Nombre; ++i)
        ajouter(directes.Elements[i]);
    for (uint32_t i = 0; i < parties.Nombre; ++i)
        ajouter(ClasseDePartie(parties.Elements[i]));
    // The lists are released by this function once their numbers are copied into the vector; after
    // this loop only the vector may be used.
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    std::string texte;
    for (uint32_t c : classes)
        texte += (texte.empty() ? "" : ", ") + NomClasse(c);
    return texte;
}

// True when the course's weighting changes nothing: none set, one that no longer exists, or one
// whose coefficient is exactly 1.0. A single course with a coefficient of 1.5 is enough for
// Remplir to show the weighting column.
bool PonderationParDefautDuCours(uint32_t cours)
{
    const uint32_t p = PonderationCours(cours);
    return p == 0 || !PonderationExiste(p) || CoefficientPonderation(p) == 1.0;
}

} // namespace
} // namespace fic_aff_cours_service_repart
namespace facsr = fic_aff_cours_service_repart;

TCadreListeCoursServicerepart::TCadreListeCoursServicerepart(QWidget* owner, TQxbsSkinData* skin)
    : TQxSkinFrame(owner, skin)
{
    resize(400, 100);
}

TCadreListeCoursServicerepart::~TCadreListeCoursServicerepart()
{
    // Saves that were not put back are undone here one by one, the latest first, so that the
    // tables end on the records that were current before the first save.
    while (!FPositions.empty())
        RestaurerPositionsCours();
}

void TCadreListeCoursServicerepart::ConstruireControles()
{
    FListeCours = new TQxSkinListe(this);
    FListeCours->setObjectName(QStringLiteral("FListeCours"));
    FListeCours->setGeometry(0, 0, width(), height());
    // A click anywhere on a row ticks or unticks its share.
    FListeCours->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        // The grid counts the title row, BasculerLigne does not: with one fixed row, a click on
        // grid row 3 toggles data row 2. A negative coordinate means that no cell was hit.
        const TListCoord c = FListeCours->Liste()->CelluleAuPoint(x, y);
        if (c.X >= 0 && c.Y >= FListeCours->Liste()->FixedRows())
            BasculerLigne(c.Y - FListeCours->Liste()->FixedRows());
    };
    DeclarerColonnes();
}

// Can be called repeatedly: the existing columns are dropped first, so a new declaration replaces
// them instead of adding to them. It also brings the list back to its title row alone, so the
// caller has to set the row count again afterwards.
void TCadreListeCoursServicerepart::DeclarerColonnes()
{
    FListeCours->SupprimerColonnes();
    const int32_t coche = facsr::Coche().width() + 4;
    for (int32_t i = 0; i < int32_t(std::size(facsr::Colonnes)); ++i) {
        const facsr::TColonne& c = facsr::Colonnes[i];
        TRoutineDessinColonne titre;
        // The translated title is captured by value, so it is looked up once per declaration and
        // not at each painting.
        if (c.Titre != nullptr)
            titre = [texte = TexteTraduit(c.Titre)](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                DessinerTitreGras(l, r, texte);
            };
        FListeCours->AjouterColonne(
            c.Nom, c.Largeur == 0 ? coche : c.Largeur, titre, nullptr,
            [this, i](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                if (QPainter* p = l->Canvas())
                    DessinerCellule(*p, i, ligne - l->FixedRows(), r);
            },
            nullptr, facsr::Conseil(i));
    }
    FListeCours->Liste()->SetFixedCols(0);
    FListeCours->Liste()->SetFixedRows(1);
    FListeCours->SetRowCount(1);
}

// Starts afresh for the given service: earlier ticks are lost, and a service that doesn't exist
// leaves the title row alone.
void TCadreListeCoursServicerepart::Remplir(uint32_t service, bool avecSelection)
{
    FAvecSelection = avecSelection;
    FLignes.clear();
    FSelection.clear();
    if (ServiceRepartitionExiste(service))
        ParcourirCoursDeServiceRepartition(service, [this] {
            FLignes.push_back(XiNumeroCourant(RelationServiceRepartCoursCourante()));
            return false;
        });
    // One share whose course has a weighting other than the default shows the column for the whole
    // list. Shares whose course can't be found have no say in it.
    bool ponderee = false;
    for (uint32_t r : FLignes) {
        const uint32_t cours = cadre::SurArticle(TableRelationServiceRepartCours, r, uint32_t{0}, [](void* h) {
            return uint32_t{static_cast<TRelationServiceRepartCours*>(h)->NumeroCours};
        });
        if (cours != 0 && CoursExiste(cours) && !facsr::PonderationParDefautDuCours(cours))
            ponderee = true;
    }
    // The hints follow the base's periods: the columns are declared again.
    DeclarerColonnes();
    // Visibility is set after the declaration, which has just recreated the columns, and before
    // the measuring below, which depends on the columns shown and on the row count.
    FListeCours->AfficherColonne("ColSelection", avecSelection);
    FListeCours->AfficherColonne("ColPeriode", NombrePeriodes() > 1);
    FListeCours->AfficherColonne("ColPonderation", ponderee);
    FListeCours->SetRowCount(int32_t(FLignes.size()) + 1);
    // Only inside a dialog box does the frame take the size of its content; elsewhere the host's
    // layout decides and the size is left alone.
    if (auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(window())) {
        const int32_t largeur = FListeCours->LargeurNecessaire(), hauteur = FListeCours->HauteurNecessaire();
        resize(largeur, hauteur);
        FListeCours->setGeometry(0, 0, largeur, hauteur);
        boite->SetClientWidth(largeur);
        boite->SetClientHeight(hauteur);
    }
    FListeCours->Liste()->viewport()->update();
}

void TCadreListeCoursServicerepart::LireSelection(std::vector<uint32_t>& selection) const
{
    // Gives record numbers of shares in the order in which they were ticked, which can differ from
    // the order of the rows.
    selection = FSelection;
}

// Saves stack up, so calls may be nested, and each one is undone by one RestaurerPositionsCours.
void TCadreListeCoursServicerepart::SauverPositionsCours()
{
    std::array<std::unique_ptr<XiPositionGuard>, 4> gardes;
    // The index advances only for a table that has a handle, so the guards fill the first slots
    // and the unused ones stay null at the end.
    size_t i = 0;
    for (const cadre::Table* t : {&TableServiceRepartition, &TableRelationServiceRepartCours, &TableCours, &TableProfesseur})
        if (void* h = cadre::Handle(*t))
            gardes[i++] = std::make_unique<XiPositionGuard>(h);
    FPositions.push_back(std::move(gardes));
}

void TCadreListeCoursServicerepart::RestaurerPositionsCours()
{
    // A call without a matching save does nothing.
    if (FPositions.empty())
        return;
    // Put back in the reverse order of the saves.
    auto gardes = std::move(FPositions.back());
    FPositions.pop_back();
    for (auto it = gardes.rbegin(); it != gardes.rend(); ++it)
        it->reset();
}

void TCadreListeCoursServicerepart::BasculerLigne(int32_t ligne)
{
    if (ligne < 0 || size_t(ligne) >= FLignes.size())
        return;
    // The tick belongs to the share's record number and not to its row, so painting finds it again
    // whatever row the share is on.
    const uint32_t r = FLignes[size_t(ligne)];
    const auto it = std::find(FSelection.begin(), FSelection.end(), r);
    if (it == FSelection.end())
        FSelection.push_back(r);
    else
        FSelection.erase(it);
    FListeCours->Liste()->viewport()->update();
}

std::string TCadreListeCoursServicerepart::TexteCellule(int32_t colonne, int32_t ligne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignes.size())
        return {};
    TRelationServiceRepartCours* relation = RelationServiceRepartCoursCourante();
    TCours* cours = TableCoursCourante();
    if (relation == nullptr || cours == nullptr)
        return {};
    // The reads below move the shared current share and course. The guards put both back on every
    // return, so painting a cell doesn't disturb code that relies on those positions.
    XiPositionGuard gardeRelation(relation);
    XiPositionGuard gardeCours(cours);
    // A share or course gone since the fill leaves its row empty.
    if (!XiLireArticle(relation, FLignes[size_t(ligne)]) || !XiLireArticle(cours, relation->NumeroCours))
        return {};
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    switch (colonne) {
    case facsr::Duree:
        return TexteCelluleCours(ColonneCours::Duree, annee);
    case facsr::Ponderation:
        return TexteCelluleCours(ColonneCours::Pond, annee);
    case facsr::Matiere:
        return LibelleMatiere(cours->Matiere);
    case facsr::Classe:
        return facsr::ClassesDuCoursCourant();
    case facsr::Professeur: {
        const TServiceRepartition s =
            cadre::SurArticle(TableServiceRepartition, relation->NumeroServiceRepart, TServiceRepartition{},
                              [](void* h) { return *static_cast<TServiceRepartition*>(h); });
        // The initial teacher wins only when its index is 0. With ProfInitial 12 and Professeur
        // 30, index 0 shows teacher 12 and index 1 shows teacher 30; when the chosen number is 0
        // the cell stays empty.
        const uint32_t professeur = s.ProfInitial != 0 && s.IndiceProfInitial == 0 ? s.ProfInitial : s.Professeur;
        return professeur != 0 ? NomCompletProfesseur(professeur, 3) : std::string();
    }
    case facsr::Besoins: {
        // The share's duration is worked out with its course and its teacher current.
        void* professeurs = cadre::Handle(TableProfesseur);
        if (professeurs == nullptr)
            return {};
        XiPositionGuard gardeProfesseur(professeurs);
        // A share without a teacher is still worked out, with the flag passed as false; one whose
        // teacher can't be read gives an empty cell instead of a duration based on another
        // teacher's record.
        const bool avecProfesseur = relation->NumeroProfDuCours != 0;
        if (avecProfesseur && !XiLireArticle(professeurs, relation->NumeroProfDuCours))
            return {};
        const double duree = DureeDuPartage(avecProfesseur, relation->IndiceProfDuCours, relation->Domaine);
        return TOutilDuree::DureeEnChaine(TypeDuree{duree});
    }
    default:
        return {};
    }
}

void TCadreListeCoursServicerepart::DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect)
{
    // The background is filled before any test, so a row outside the data or a record that is gone
    // leaves a blank cell and no remains of the previous painting.
    p.fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(FListeCours->Liste())));
    if (ligne < 0 || size_t(ligne) >= FLignes.size())
        return;
    const uint32_t r = FLignes[size_t(ligne)];
    const QRect zone = rect.adjusted(3, 0, -2, 0);
    switch (colonne) {
    case facsr::Selection:
        if (std::find(FSelection.begin(), FSelection.end(), r) != FSelection.end()) {
            const QImage& coche = facsr::Coche();
            // Centres the picture in the cell: a 16 pixel tick in a 20 pixel column starts 2
            // pixels from the left edge.
            p.drawImage(rect.left() + (rect.width() - coche.width()) / 2,
                        rect.top() + (rect.height() - coche.height()) / 2, coche);
        }
        return;
    // Both are drawn from the current course and not from a text, so they need the same reads and
    // guards as TexteCellule.
    case facsr::Frequence:
    case facsr::Periode: {
        TRelationServiceRepartCours* relation = RelationServiceRepartCoursCourante();
        TCours* cours = TableCoursCourante();
        if (relation == nullptr || cours == nullptr)
            return;
        XiPositionGuard gardeRelation(relation);
        XiPositionGuard gardeCours(cours);
        if (!XiLireArticle(relation, r) || !XiLireArticle(cours, relation->NumeroCours))
            return;
        if (colonne == facsr::Frequence)
            EcrireFrequenceCoursCourant(p, zone);
        else
            PeindrePeriodesCoursSimple(relation->NumeroCours, p, rect.adjusted(2, 2, -2, -2));
        return;
    }
    default: {
        // Durations and needs are set to the right so that their figures line up, weightings are
        // centred, and names start at the left.
        const Qt::Alignment a = colonne == facsr::Duree || colonne == facsr::Besoins ? Qt::AlignRight
                                : colonne == facsr::Ponderation                    ? Qt::AlignHCenter
                                                                                    : Qt::AlignLeft;
        p.drawText(zone, int(a | Qt::AlignVCenter) | Qt::TextSingleLine,
                   QString::fromStdString(TexteCellule(colonne, ligne)));
    }
    }
}
