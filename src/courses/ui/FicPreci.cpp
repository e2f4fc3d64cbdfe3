/*
 * Builds and runs the modal window that spreads the subject, groups, classes, parts, rooms,
 * alternation, weighting and group name of the chosen courses over their teachers, one row per
 * entry of the model's precision rows. PreciserParProfesseur filters the courses, shows the window
 * and hands it over to be freed later. Most edits follow one path: make a row current in the
 * model, apply the value to it, then rebuild the rows and recompute the distribution through
 * optional engine hooks. The rows are borrowed pointers, so each rebuild must be followed by a
 * reload. Hiding the window applies or releases the distribution and gives back the borrowed
 * session panels.
 */
#include "courses/ui/FicPreci.h"
#include "model/courses/LectureCours.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/WinAffichage.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "courses/ModesPrecisions.h"
#include "courses/SeancesCoursComplexe.h"
#include "courses/SelectionCours.h"
#include "courses/WinAffCours.h"
#include "courses/ui/FicCrsCo.h"
#include "courses/ui/FicheCours.h"
#include "courses/ui/FicheListeCours.h"
#include "courses/ui/LiensListeCours.h"
#include "lists/ui/FicSelec.h"
#include "model/records/GenresRessources.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "lists/WinTri.h"
#include "lists/ui/WinAffMatiere.h"
#include "model/calendar/Periodes.h"
#include "model/courses/PrecisionsProfesseurs.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "controls/forms/FichesFlottantes.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <memory>

namespace {

namespace M = ModePrecision;

// The window in existence, or null. The constructor sets it, the destructor clears it, and the
// engine callbacks registered at the end of the file find the window through it.
TFichePrecisions* GFichePrecisions = nullptr;
bool ChoisirRessourcesLigne(uint8_t genre, TFichePrecisions* fiche);

// Nom is a one-digit name that doubles as the column's rank, Largeur its first width in pixels,
// and Titre the translation key of its heading.
struct TColonnePrecision {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
};
// The names must stay single digits. Code below reads the rank from Nom[0] and compares names as
// strings, as in "3" to "6"; a name such as "10" would sort between "1" and "2" and be read as
// rank 1.
constexpr TColonnePrecision ColonnesPrecisions[] = {
    {"1", 91, "FicPreciProfesseur"}, {"2", 83, "FicPreciMatiere"},    {"3", 83, "FicPreciGroupe"},
    {"4", 83, "FicPreciClasse"},     {"5", 83, "FicPreciPartieSing"}, {"6", 83, "FicpreciSalle"},
    {"7", 42, "FicPreciAlt"},        {"8", 42, "FicPreciPondMin"},    {"9", 83, "FicPreciNomGroupe"},
};

// Nom becomes the Qt object name of the box, while Libelle and Conseil are translation keys. A
// null Conseil leaves the box without a tooltip.
struct TTexteMode {
    const char* Nom;
    const char* Libelle;
    const char* Conseil;
};
// Indexed by mode number: entry m names, labels and explains Boutons[m], and the hook
// LibelleModePrecision reads the same entry. The order must therefore follow the values of
// ModePrecision.
constexpr TTexteMode TextesModes[8] = {
    {"RadBtnAucun", "FicPreciBtnAucun", nullptr},
    {"RadBtnSimple", "FicPreciStd", "FicPreciBtnSimple"},
    {"RadBtnPartageance", "FicPreciAltGr", "FicPreciBtnPartage"},
    {"RadBtnSimpleQ", "FicPreciStdQ", "FicPreciBtnSimpleQ"},
    {"RadBtnPartageanceQ", "FicPreciAltGrQ", "FicPreciBtnPartageQ"},
    {"CBPersonnalise", "FicPreciPersonnalise", nullptr},
    {"RadBtnQ1Prof", "FicPreciStdQ", "FicPreciHintQ1Prof"},
    {"RadBtnAlt1Prof", "FicPreciAltGr", "FicPreciHintAlt1Prof"},
};

// Least width of the window's content. The precision list takes 8 pixels less, and the column
// widths are shared out from this figure even when borrowed sessions make the window wider.
constexpr int32_t LargeurPanelPrecisions = 640;
constexpr int32_t LargeurAscenseur = 17;

// The courses as the model's sorted list, freed with the value.
struct TListeCours {
    TListeCardinaux L{};
    explicit TListeCours(const std::vector<uint32_t>& cours)
    {
        InitialiserListeCardinaux(L);
        for (uint32_t c : cours)
            AjouterDansListeTrieeSansDoublon(c, L);
    }
    ~TListeCours() { LibererListeCardinaux(L); }
    // A copy would hold the same Elements pointer, and both destructors would release it.
    TListeCours(const TListeCours&) = delete;
    TListeCours& operator=(const TListeCours&) = delete;
    operator const TListeCardinaux&() const { return L; }
};

// The value is built directly in the caller's temporary, so the deleted copy is not needed. As an
// argument it lives until the end of the full call expression and is released there.
TListeCours EnListe(const std::vector<uint32_t>& cours) { return TListeCours(cours); }

bool LireCoursPreci(uint32_t cours, TCours& copie) { return LireCours(cours, copie); }

// The engine's answer for a course made current.
bool ModePossiblePourCours(uint32_t cours, uint8_t mode)
{
    // The same function is handed to ModesApresClic, so the boxes shown for a single course and
    // the modes a click may give rest on one answer.
    return SurCours(cours, false, [&] { return ModeRepartitionPossiblePrecisions(mode); });
}

uint8_t ModeDuCours(uint32_t cours)
{
    TCours c{};
    // A course that cannot be read answers 0, the same value as a course without a mode.
    return LireCoursPreci(cours, c) ? c.ModeRepartition : 0;
}

// Bit g set when some course has resources of genre g (groups to rooms).
uint8_t GenresRessourcesDesCours(const std::vector<uint32_t>& cours)
{
    // The bit is the genre number itself, which is also the column rank minus 2. Courses with
    // classes (2) and rooms (4) but no groups or parts give 4 + 16 = 20, which opens columns "4"
    // and "6". All weeks are counted, so a resource outside the current weeks still opens its
    // column.
    uint8_t genres = 0;
    for (uint32_t c : cours)
        for (uint8_t g = GenreRessource::Groupe; g <= GenreRessource::Salle; ++g)
            if (NombreRessourcesDeGenreDuCours(c, g, TypeDomaineHebdomadaire::Toutes()) > 0)
                genres |= uint8_t(1u << g);
    return genres;
}

// A course of one teacher keeps on that teacher's link no group name but the course's own.
void HarmoniserNomsGroupe(const std::vector<uint32_t>& cours)
{
    TCours* h = TableCoursCourante();
    // EffacerNomGroupeNonGEP takes no course: it works on the current record, so each course is
    // read first. The guard puts the table back where the caller had it.
    XiPositionGuard garde(h);
    for (uint32_t c : cours)
        if (XiLireArticle(h, c))
            EffacerNomGroupeNonGEP();
}

uint32_t NombreProfesseurs(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    return NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, semaines);
}

// The teacher is the only teacher of each of the courses it is in: the name of its links goes back to the
// course's own when the window closes, so typing one there would be lost.
bool ProfesseurSeulDansSesCours(uint32_t professeur, const std::vector<uint32_t>& cours)
{
    // Both tables are guarded because the search moves the relation table and the count may move
    // the course table. If course A has teachers P and Q and course B has P alone, P answers false
    // because of A. A teacher found in none of the courses answers true.
    XiPositionGuard garde(cadre::Handle(TableRelationCoursRessource));
    XiPositionGuard gardeCours(TableCoursCourante());
    for (uint32_t c : cours)
        if (ChercherRelationRessourceDuCours(c, GenreRessource::Professeur, professeur) &&
            NombreProfesseurs(c, SemainesCourantes()) > 1)
            return false;
    return true;
}

// Text of columns 2 to 6 shortened to the width: the character before the dots deleted, a dot added while
// fewer than three.
QString AbregerTexteCellule(const QFontMetrics& fm, QString texte, int32_t largeur)
{
    if (fm.horizontalAdvance(texte) <= largeur)
        return texte;
    // Each turn drops the last character before the dots. "ABCDEF" becomes "ABCDE.", "ABCD..",
    // "ABC..." and then "AB...", stopping at the first form that fits. During the first three
    // turns the length stays the same, and the text narrows only by the difference between a
    // letter and a dot.
    int32_t points = 0;
    while (!texte.isEmpty() && fm.horizontalAdvance(texte) > largeur) {
        const int32_t avant = texte.size() - points - 1;
        // Nothing but dots is left. They are returned even if they are still too wide, and without
        // this exit the removal index would be negative.
        if (avant < 0)
            break;
        texte.remove(avant, 1);
        if (points < 3) {
            texte.append(QLatin1Char('.'));
            ++points;
        }
    }
    return texte;
}

// Bits that can be combined: 3 means that the resource stands outside every group in some course
// and is reached through a group in another. ClicRessourcePrecision treats 1, 2 and 3 differently.
constexpr uint32_t AccesAffectable = 1, AccesParGroupe = 2;

// Bit 1: the resource may be given to a teacher (it stands in some course outside every group); bit 2: it
// reaches some course only through a group, `groupe` when one group holds it. Groups and rooms answer 1.
uint32_t AccesRessourcePrecision(uint8_t genre, uint32_t ressource, const TListeCardinaux& cours, uint32_t& groupe)
{
    // Cleared first, so that 0 is what remains when no single group is found.
    // ClicRessourcePrecision reads 0 as having no group to name.
    groupe = 0;
    return RessourceDansUnGroupeDesCours(genre, ressource, cours, groupe, SemainesCourantes());
}

// What a click on a candidate says first; false when the resource is left out of the choice.
bool ClicRessourcePrecision(uint32_t acces, uint32_t groupe)
{
    // With access 1 the click passes silently. With 2 the message sends the user to the group and
    // the click is refused. With 3 a message warns that only part of the courses will be affected,
    // and the click goes on. The group's name is added when it is known.
    const std::string ici = groupe != 0 ? TraduireCleFormat("FicPreciIciNomGroupe", {groupes::NomGroupe(groupe)}) : std::string();
    if ((acces & AccesAffectable) == 0) {
        AfficherMessage(true, TraduireCle("FicCrsCoManipulerViaGroupe") + (ici.empty() ? "" : " " + ici), std::string(),
                        true, 0, BoutonsMessage::OK, 3);
        return false;
    }
    if ((acces & AccesParGroupe) != 0)
        AfficherMessage(true, TraduireCleFormat("FicPreciSeulsCoursOuPasComposanteSerontAffectes",
                                                {ici.empty() ? std::string() : " " + ici}),
                        std::string(), true, 0, BoutonsMessage::OK, 3);
    return true;
}

// The resources of a genre served by the current row's teacher, ticked in the shared selection window: a click
// toggles a row; on validation the ticked set is the teacher's.
bool ChoisirRessourcesLigne(uint8_t genre, TFichePrecisions* fiche)
{
    TFicheSelection* fs = FicheSelectionPourChoixCours();
    const TLignePrecisions* ligne = LignePrecisionsCourante();
    if (fs == nullptr || ligne == nullptr)
        return false;
    // A copy, because the loop over the other rows and the modal window below both change which
    // row is current. Position and rank together identify the row when it has to be made current
    // again.
    const TLignePrecisions cle = *ligne;
    // One line of the selection window. Ailleurs marks a resource that another row already takes,
    // and is shown in italic.
    struct TCandidat {
        uint32_t Ressource;
        std::string Nom;
        bool Ailleurs;
        // How the resource reaches the courses, and the group it is reached through.
        uint32_t Acces;
        uint32_t Groupe;
    };
    // Shared pointers, because the drawing functions given to the columns stay in the shared
    // selection window after this function returns. They would otherwise read destroyed lists if
    // the window were painted again.
    auto candidats = std::make_shared<std::vector<TCandidat>>();
    auto choisies = std::make_shared<std::vector<uint32_t>>();
    const TListeCours cours(fiche->Cours);
    for (const TRessourceLigne* r : RessourcesLigne(genre)) {
        TCandidat c{r->Ressource, NomRessourceEx(genre, r->Ressource, 0, 0), false, 0, 0};
        c.Acces = AccesRessourcePrecision(genre, c.Ressource, cours, c.Groupe);
        candidats->push_back(std::move(c));
        // A resource already taken by this row starts ticked, so validating without a click hands
        // back the same set.
        if (r->NbPris > 0)
            choisies->push_back(r->Ressource);
    }
    // A group, a part or a room of one occurrence that another teacher's row serves shows in italic.
    for (const TLignePrecisions* autre : fiche->Lignes()) {
        // Position and rank are compared together, so two rows with the same teacher position but
        // different ranks count as different rows.
        if (autre->PositionProfesseur == cle.PositionProfesseur && autre->Rang == cle.Rang)
            continue;
        if (!ChoisirLignePrecisions(autre->PositionProfesseur, autre->Rang))
            continue;
        // RessourcesLigne answers for the current row, which is why the row was chosen just
        // before. Classes are left out of the mark, and a room is marked only when it has a single
        // occurrence.
        for (const TRessourceLigne* r : RessourcesLigne(genre))
            if (r->NbPris > 0)
                for (TCandidat& c : *candidats)
                    if (c.Ressource == r->Ressource && genre != GenreRessource::Classe &&
                        (genre != GenreRessource::Salle || NombreDOccurencesRessource(genre, c.Ressource) == 1))
                        c.Ailleurs = true;
    }
    // The loop left some other row current; the edited one is put back before the window opens.
    ChoisirLignePrecisions(cle.PositionProfesseur, cle.Rang);
    TFicheSelection& f = *fs;
    f.Preparer(0, 0, false, false, false);
    // Indexed by genre, from 1 for groups to 4 for rooms. Entry 0 is a filler, so the genre needs
    // no shift.
    static constexpr const char* Titres[5] = {"", "FicPreciGroupe", "FicPreciClasse", "FicPreciPartieSing",
                                              "FicpreciSalle"};
    f.SetCaption(TexteTraduit(Titres[genre]));
    f.BoutonAnnuler->SetCaption(TexteTraduit("FicPreciBoutonAnnuler"));
    // The selection window is shared with other choices, so the columns of its last use are
    // removed before these two are declared.
    f.ListeSelection->SupprimerColonnes();
    const auto choisie = [choisies](uint32_t r) {
        return std::find(choisies->begin(), choisies->end(), r) != choisies->end();
    };
    f.ListeSelection->AjouterColonne(
        "1", 22, nullptr, nullptr,
        [candidats, choisie](TVokStringList* l, int32_t, int32_t rang, QRect& r, TListVokDrawState) {
            // Row numbers include the heading rows, while candidates count from 0. The bounds test
            // covers headings and any row beyond the list.
            const int32_t i = rang - l->FixedRows();
            QPainter* p = l->Canvas();
            if (p == nullptr || i < 0 || size_t(i) >= candidats->size() || !choisie((*candidats)[size_t(i)].Ressource))
                return;
            const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
            if (!coche.isNull())
                p->drawImage(r.center() - QPoint(coche.width() / 2, coche.height() / 2), coche);
        },
        nullptr, "");
    f.ListeSelection->AjouterColonne(
        "2", 246, nullptr, nullptr,
        [candidats, choisie](TVokStringList* l, int32_t, int32_t rang, QRect& r, TListVokDrawState) {
            const int32_t i = rang - l->FixedRows();
            QPainter* p = l->Canvas();
            if (p == nullptr || i < 0 || size_t(i) >= candidats->size())
                return;
            const TCandidat& c = (*candidats)[size_t(i)];
            QFont police = p->font();
            police.setItalic(c.Ailleurs);
            p->setFont(police);
            QString nom = QString::fromStdString(c.Nom);
            // Tested for equality, not as a bit: a resource reachable only through a group is grey
            // with the group's name in brackets. One with access 3 can still be ticked, so it is
            // drawn like an ordinary one, green when ticked and black otherwise.
            if (c.Acces == AccesParGroupe) {
                p->setPen(QColor(Qt::gray));
                nom += QStringLiteral(" [") + QString::fromStdString(groupes::NomGroupe(c.Groupe)) + QStringLiteral("]");
            } else {
                p->setPen(choisie(c.Ressource) ? QColor(0, 128, 0) : QColor(Qt::black));
            }
            p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, nom);
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
    // A click ticks or unticks its row (the window's click-to-tick choice, the row not kept selected); the
    // ticked set, the teacher's own at first, may always be validated, even emptied.
    f.SurBasculerPeriode = [candidats, choisies, &f](int32_t i) {
        // Every path answers true, whether the row is out of range, the click was refused or the
        // tick changed. The result of the click is to be read from the ticked set, not from this
        // value.
        if (i < 0 || size_t(i) >= candidats->size())
            return true;
        const TCandidat& c = (*candidats)[size_t(i)];
        if (!ClicRessourcePrecision(c.Acces, c.Groupe))
            return true;
        if (auto it = std::find(choisies->begin(), choisies->end(), c.Ressource); it != choisies->end())
            choisies->erase(it);
        else
            choisies->push_back(c.Ressource);
        f.ListeSelection->Liste()->update();
        return true;
    };
    // Beside the window, at its top.
    PlacerAuProchainAffichage() = true;
    const QRect place(fiche->x(), fiche->y() + 12, fiche->width(), fiche->height());
    const int32_t resultat = f.Executer(place, int32_t(candidats->size()));
    // The callback belongs to this choice, but the window outlives it. Left in place, it would go
    // on toggling these candidates during the window's next use.
    f.SurBasculerPeriode = nullptr;
    // Any result other than 1 drops the ticks, and nothing has been written before this point. The
    // row is chosen again because the modal window may have let the current row change.
    if (resultat != 1 || !ChoisirLignePrecisions(cle.PositionProfesseur, cle.Rang))
        return false;
    // The whole ticked set is passed, not the differences, so unticking a resource is enough to
    // take it away from the row.
    AppliquerRessourcesLigne(genre, TListeCours(*choisies));
    return true;
}

} // namespace

// Set by FormShow and cleared at the end of LibererTables, so it stays true during the closing
// work. The grid blocks read it through a hook to know whether the window is up.
bool& FenetrePrecisionsAffichee()
{
    static bool affichee = false;
    return affichee;
}

// Cleared when a window is constructed and set when it starts to hide. It then stays true until
// the next window is built.
bool& FenetrePrecisionsEnFermeture()
{
    static bool fermeture = false;
    return fermeture;
}

TFichePrecisions* FichePrecisions() { return GFichePrecisions; }

// The order matters: the courses are isolated on the period and their group names made consistent
// before the rows are built from them, and the controls exist before any button or column is
// touched.
TFichePrecisions::TFichePrecisions(const std::vector<uint32_t>& cours, QWidget* parent)
    : TQxSkinFormArrondie(parent), Cours(cours)
{
    GFichePrecisions = this;
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    CreerControles();

    // What the window changes applies to the current period only.
    if (const uint32_t periode = PeriodeChoisie(); periode != 0)
        IsolerCoursSurPeriode(EnListe(Cours), periode);
    PlusieursCours = Cours.size() > 1;
    // Only a single course is examined here. With several courses PlusieursOccurrences is not
    // computed, and PlusieursCours alone rules out the distribution grid.
    if (!PlusieursCours && !Cours.empty()) {
        PlusieursOccurrences = SurCours(Cours.front(), false, [] {
            return CoursCourantAvecRessourceDeGenre(GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes());
        });
    }
    HarmoniserNomsGroupe(Cours);
    GrilleRepartition = !PlusieursCours && !PlusieursOccurrences && !Cours.empty();
    FenetrePrecisionsEnFermeture() = false;
    UnSeulProfesseur = false;
    if (GrilleRepartition) {
        // The course form is hidden while the distribution can be edited here. The flag makes
        // LibererTables show it again at closing.
        CacherFicheCours();
        FFicheCoursCachee = true;
        const uint32_t c = Cours.front();
        UnSeulProfesseur = NombreProfesseurs(c, SemainesCourantes()) == 1;
        TCours copie{};
        if (LireCoursPreci(c, copie) && copie.Parente != ParenteCours::Simple) {
            const auto& conforme = CrochetsDeRepartitionPrecisions().RepartitionConformeAuMode;
            const bool unProf = copie.ModeRepartition == M::QUnProf || copie.ModeRepartition == M::AUnProf;
            // A composed course opens on its distribution, with one exception: a father in a
            // single-teacher mode whose distribution the engine finds consistent with that mode. A
            // father in another mode, a session, or a missing hook all give true. A simple course
            // does not reach this test.
            AffichageRepartition = !(copie.Parente == ParenteCours::Pere && unProf && conforme && conforme());
            if (AffichageRepartition)
                if (const auto& ajouter = CrochetsDeRepartitionPrecisions().AjouterCoursARepartir; ajouter)
                    ajouter(c);
        }
    }
    ConstruirePrecisionsProfesseurs(EnListe(Cours));
    FixerMarquesRepartition(true);
    AfficherBoutonsModes();
    DeclarerColonnesPrecisions();

    SetCaption(TexteTraduit("FicPreciTitreFiche") + QStringLiteral(" (") + QString::number(Cours.size()) +
               QStringLiteral(" ") + TexteTraduit("FicPrecicours") + QStringLiteral(")"));
    LabelMessage->setText(TexteTraduit(PlusieursCours ? "FicPreciGrilleVisibleSSI" : "FicPreciGrilleVisibleSSI2"));
    LabelVisualisation->setText(TexteTraduit("FicPreciRepartImpossible"));
    LabelExplication->setText(TexteTraduit("FicPreciExplication") + QStringLiteral("\n") +
                              TexteTraduit("FicPreciExplication2") + QStringLiteral("\n") +
                              TexteTraduit("FicPreciExplication3"));
    BoutonFermer->SetCaption(TexteTraduit("FicPreciBtnFermer"));
    GroupeModeRepartition->SetCaption(QStringLiteral(" ") + TexteTraduit("FicPreciGroupeRepar") + QStringLiteral(" "));
    for (uint8_t m = 0; m < M::Nombre; ++m) {
        Boutons[m]->SetCaption(TexteTraduit(TextesModes[m].Libelle));
        if (TextesModes[m].Conseil != nullptr)
            Boutons[m]->setToolTip(TexteTraduit(TextesModes[m].Conseil));
    }
    ButtonReinitialiser->SetCaption(TexteTraduit("FicPreciReinitialiser"));
}

// The second test matters during closing: FormHide sets its flag first, yet the window counts as
// open until LibererTables clears the displayed flag. Calls the engine makes while the
// distribution is being applied therefore still reach it.
bool TFichePrecisions::Ouverte() const { return !FCacheeDejaAppliquee || FenetrePrecisionsAffichee(); }

TFichePrecisions::~TFichePrecisions()
{
    // Taken off the floating forms first, so that the list does not keep a pointer to a destroyed
    // window. FormHide then does the closing work if the window was never hidden, and returns at
    // once if it was.
    RetirerFicheFlottante(this);
    FormHide();
    // Cleared only when it still designates this window, so that a newer one is not forgotten.
    if (GFichePrecisions == this)
        GFichePrecisions = nullptr;
}

void TFichePrecisions::CreerControles()
{
    QWidget* zone = ZoneClient();
    const auto panneau = [](QWidget* parent, const char* nom) {
        TVokPanel* p = new TVokPanel(parent);
        p->setObjectName(QString::fromLatin1(nom));
        return p;
    };
    QFont gras(QStringLiteral("Arial"), 8);
    gras.setBold(true);
    PanelMessage = panneau(zone, "PanelMessage");
    LabelMessage = new QLabel(PanelMessage);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setFont(gras);
    LabelMessage->setWordWrap(true);
    PanelVisualisation = panneau(zone, "PanelVisualisation");
    LabelVisualisation = new QLabel(PanelVisualisation);
    LabelVisualisation->setObjectName(QStringLiteral("LabelVisualisation"));
    LabelVisualisation->setFont(gras);
    LabelVisualisation->setAlignment(Qt::AlignCenter);
    PanelPrecisionEtRepartition = panneau(zone, "PanelPrecisionEtRepartition");
    ListePrecisions = new TQxSkinListe(PanelPrecisionEtRepartition);
    ListePrecisions->setObjectName(QStringLiteral("ListePrecisions"));
    GroupeModeRepartition = new TQxSkinGroupBox(zone);
    GroupeModeRepartition->setObjectName(QStringLiteral("GroupeModeRepartition"));
    for (uint8_t m = 0; m < M::Nombre; ++m) {
        TQxSkinCheckBox* b = new TQxSkinCheckBox(GroupeModeRepartition);
        b->setObjectName(QString::fromLatin1(TextesModes[m].Nom));
        b->setProperty("Tag", int(m));
        b->setFont(gras);
        b->installEventFilter(this);
        // By the time OnClick runs the box has already changed state, so whether it was grey
        // beforehand can no longer be read from it. The event filter noted that at the mouse
        // press, and the note is passed on here.
        b->OnClick = [this, m](QObject*) {
            CliquerBoutonMode(m, FGrisesAvantClic[m]);
        };
        Boutons[m] = b;
    }
    // This box shows a state and is not a choice: it stays disabled here and in FormShow, and
    // CliquerBoutonMode ignores its tag.
    Boutons[M::Personnalise]->setEnabled(false);
    LabelExplication = new QLabel(GroupeModeRepartition);
    LabelExplication->setObjectName(QStringLiteral("LabelExplication"));
    LabelExplication->setWordWrap(true);
    PanelBoutons = panneau(zone, "PanelBoutons");
    ButtonReinitialiser = new TQxbsSkinButton(PanelBoutons);
    ButtonReinitialiser->setObjectName(QStringLiteral("ButtonReinitialiser"));
    ButtonReinitialiser->OnClick = [this](QObject*) { ButtonReinitialiserClick(); };
    BoutonFermer = new TQxbsSkinButton(PanelBoutons);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    BoutonFermer->SetModalResult(1);
    ListePrecisions->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (bouton == Qt::LeftButton)
            ListePrecisionsMouseUp(x, y);
    };
    ListePrecisions->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t x, int32_t y) { ListePrecisionsMouseMove(x, y); };
}

// ---- Rows

bool TFichePrecisions::NomGroupeFige(int32_t ligne) const
{
    // Rows count from 1 and the vector from 0. A row outside the vector is not fixed, unless the
    // course has a single teacher, in which case every row is.
    return UnSeulProfesseur || (ligne >= 1 && size_t(ligne) <= FNomsFiges.size() && FNomsFiges[size_t(ligne) - 1]);
}

bool TFichePrecisions::ChoisirLigne(int32_t ligne) const
{
    // Row 1 is the first teacher row, so headings (0 or less) and rows beyond the end are refused.
    // The method is const because it moves the model's current row and changes nothing in the
    // window.
    if (ligne < 1 || size_t(ligne) > FLignes.size())
        return false;
    const TLignePrecisions* l = FLignes[size_t(ligne) - 1];
    return ChoisirLignePrecisions(l->PositionProfesseur, l->Rang);
}

std::string TFichePrecisions::TexteCellule(const std::string& colonne, int32_t ligne) const
{
    // Reading a cell makes its row current in the model, and the text functions without arguments
    // depend on that. Painting or hovering thus moves the current row, so no command can rely on
    // the row it chose before some other code ran.
    if (!ChoisirLigne(ligne))
        return {};
    const TLignePrecisions* l = LignePrecisionsCourante();
    if (colonne == "1")
        return NomCompletProfesseur(l->Professeur, 3);
    if (colonne == "2")
        return TexteMatieresLigne();
    if (colonne == "3")
        return TexteGroupesLigne();
    if (colonne == "4")
        return TexteClassesLigne();
    if (colonne == "5")
        return TextePartiesLigne();
    if (colonne == "6")
        return TexteSallesLigne();
    // A value of -2 stands for differing values within the row. It is shown as "++", which the
    // drawing code recognises to give the cell a grey background.
    if (colonne == "7")
        return l->Alternance == -2 ? std::string("++") : TexteAlternanceLigne();
    if (colonne == "8")
        return l->Ponderation == -2 ? std::string("++") : TextePonderationLigne();
    if (colonne == "9")
        return TexteNomGroupeLigne();
    return {};
}

void TFichePrecisions::DeclarerColonnesPrecisions()
{
    ListePrecisions->SupprimerColonnes();
    for (const TColonnePrecision& c : ColonnesPrecisions) {
        const std::string nom = c.Nom;
        const char* cle = c.Titre;
        // The key is kept as a plain pointer, which is sound because it names a string literal of
        // the constant table. AffichageRepartition is read at each painting, so a change of
        // display needs a repaint and no new drawing function.
        const auto titre = [this, nom, cle](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            if (p == nullptr)
                return;
            QFont f(QStringLiteral("Arial"), 7);
            f.setBold(true);
            p->setFont(f);
            p->setPen(Qt::black);
            p->drawText(r, Qt::AlignCenter, TexteTraduit(cle));
            // The pencil that gives every teacher its preferred subject.
            if (nom == "2" && !AffichageRepartition) {
                const QImage crayon = ChargerImageRessource(TClasseGraphique::Png, "crayon");
                if (!crayon.isNull()) {
                    const QRect ri(r.right() - 2 - crayon.width(), r.top() + (r.height() - crayon.height()) / 2,
                                   crayon.width(), crayon.height());
                    p->drawImage(ri.topLeft(), crayon);
                    // The place of the pencil is known only once the heading is painted. It is
                    // kept in the list's coordinates for the mouse handlers; when the image cannot
                    // be loaded, a strip 12 pixels wide near the right edge takes its place.
                    RectangleCrayon = ri;
                } else {
                    RectangleCrayon = QRect(r.right() - 14, r.top(), 12, r.height());
                }
            }
        };
        const auto cellule = [this, nom](TVokStringList* liste, int32_t, int32_t ligne, QRect& r,
                                         TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            if (p == nullptr)
                return;
            const std::string texte = TexteCellule(nom, ligne);
            const bool selectionnee = (etat & gdSelected) != 0;
            // The background tells whether a group name can be typed: white when it can, the
            // list's own colour when the name is fixed or the distribution is displayed.
            if (nom == "9")
                p->fillRect(r, AffichageRepartition || NomGroupeFige(ligne)
                                   ? QCouleur(TQxSkinListe::CouleurFondListe(liste))
                                   : QColor(Qt::white));
            else if (AffichageRepartition && !selectionnee)
                p->fillRect(r, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
            if (texte == "++" && (nom == "7" || nom == "8"))
                p->fillRect(r, QCouleur(clBtnFace));
            QFont f(QStringLiteral("Arial"), 7);
            f.setBold(true);
            p->setFont(f);
            // Group names that differ within the row are drawn in grey. The row is chosen again
            // because this depends on the current row.
            const bool melange = nom == "9" && ChoisirLigne(ligne) && LignePrecisionsCourante()->NomsGroupeDifferents;
            p->setPen(melange ? QColor(Qt::gray) : QColor(Qt::black));
            QString t = QString::fromStdString(texte);
            if (nom >= "2" && nom <= "6")
                t = AbregerTexteCellule(QFontMetrics(f), t, r.width() - 6);
            p->drawText(r.adjusted(3, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft, t);
        };
        ListePrecisions->AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, nullptr, "");
    }
}

// Mode 2 reloads the rows, and any other mode keeps them unless there are none. FLignes holds
// pointers into the model's rows, so mode 2 is needed after every rebuild that did not refresh
// them.
void TFichePrecisions::DimensionnerColonnesPrecisions(int32_t mode)
{
    if (mode == 2 || FLignes.empty()) {
        FLignes = LignesPrecisions();
        FNomsFiges.clear();
        // Filled in step with FLignes: entry i tells whether the group name of row i + 1 is fixed.
        // Reloading one without the other would lock or free the wrong rows.
        for (const TLignePrecisions* l : FLignes)
            FNomsFiges.push_back(UnSeulProfesseur || ProfesseurSeulDansSesCours(l->Professeur, Cours));
    }
    const uint8_t genres = GenresRessourcesDesCours(Cours);
    int32_t n = 0;
    for (const TColonnePrecision& c : ColonnesPrecisions) {
        const int32_t rang = c.Nom[0] - '0';
        // Columns 1, 2, 7, 8 and 9 are always shown, and 3 to 6 follow their genre's bit. With
        // genres = 20, columns 4 and 6 are added and n is 7.
        const bool montrer = rang < 3 || rang > 6 || (genres & (1u << (rang - 2))) != 0;
        ListePrecisions->AfficherColonne(c.Nom, montrer);
        n += montrer ? 1 : 0;
    }
    // The alternation and weighting columns keep their 42 pixels, and the other visible columns
    // share what is left. A result of zero or less leaves the widths as they are.
    const int32_t largeur = LargeurColonnePrecisions(LargeurPanelPrecisions, n, 42, 42, LargeurAscenseur);
    for (const TColonnePrecision& c : ColonnesPrecisions)
        if (c.Nom[0] != '7' && c.Nom[0] != '8' && largeur > 0)
            ListePrecisions->AffecterLargeurColonneNommee(c.Nom, largeur);
    ListePrecisions->SetRowCount(ListePrecisions->Liste()->FixedRows() + int32_t(FLignes.size()));
    // The cells are drawn by the grid's viewport: the rows' new texts show at once.
    ListePrecisions->Liste()->viewport()->update();
}

// ---- Mode boxes

void TFichePrecisions::AfficherBoutonsModes()
{
    // Several courses are offered the five general modes without asking the engine. A single
    // course gets those the engine allows it, plus the personalised box, which is always shown.
    // Without any course every box is hidden.
    std::array<bool, 8> visibles{};
    if (PlusieursCours) {
        for (uint8_t m : {M::Aucun, M::Simple, M::SimpleQ, M::Alterne, M::AlterneQ})
            visibles[m] = true;
    } else if (!Cours.empty()) {
        for (uint8_t m = 0; m < M::Nombre; ++m)
            visibles[m] = m == M::Personnalise || ModePossiblePourCours(Cours.front(), m);
    }
    for (uint8_t m = 0; m < M::Nombre; ++m)
        Boutons[m]->setVisible(visibles[m]);
}

void TFichePrecisions::PlacerBoutonsModes()
{
    std::array<bool, 8> visibles{};
    std::array<int32_t, 8> largeurs{};
    for (uint8_t m = 0; m < M::Nombre; ++m) {
        // isHidden tells whether the box itself was hidden. isVisible would answer false for all
        // of them while the window is not yet on screen, and the first layout runs before that.
        visibles[m] = !Boutons[m]->isHidden();
        Boutons[m]->Redimensionner();
        largeurs[m] = Boutons[m]->width();
    }
    const std::array<int32_t, 8> x = PositionsBoutonsModes(visibles, largeurs);
    // A negative position marks a box that has no place in the row, so it is not moved.
    for (uint8_t m = 0; m < M::Nombre; ++m)
        if (x[m] >= 0)
            Boutons[m]->move(x[m], 18);
}

void TFichePrecisions::MettreAJourLesBoutons()
{
    // These defaults also hold when the modes are not active: the list of modes stays empty, and
    // the code below behaves as if the courses shared mode 0.
    AvecModeCommun = true;
    ModeCommun = 0;
    std::vector<uint8_t> modes;
    if (ModesRepartitionActifs()) {
        GroupeModesAffiche = true;
        for (uint32_t c : Cours)
            modes.push_back(ModeDuCours(c));
        AvecModeCommun = ModeCommunDesCours(modes, ModeCommun);
    }
    // The states are set without notification; otherwise each change would come back through
    // OnClick as if the user had chosen a mode.
    for (TQxSkinCheckBox* b : Boutons)
        b->FixerEtatSansNotification(TCheckBoxState::cbUnchecked);
    if (AffichageRepartition) {
        Boutons[M::Personnalise]->FixerEtatSansNotification(TCheckBoxState::cbChecked);
        if (ListePrecisions->isVisible())
            ListePrecisions->Liste()->setFocus();
    } else if (AvecModeCommun) {
        Boutons[ModeCommun]->FixerEtatSansNotification(TCheckBoxState::cbChecked);
    } else {
        // The courses disagree, so each mode present gets a grey box. The single-teacher boxes are
        // hidden for several courses, so those modes are shown on a general box: Simple and
        // AUnProf together grey the boxes Simple and Alterne.
        for (uint8_t m : modes) {
            uint8_t b = m;
            if (PlusieursCours && m == M::QUnProf)
                b = M::SimpleQ;
            else if (PlusieursCours && m == M::AUnProf)
                b = M::Alterne;
            if (b < M::Nombre)
                Boutons[b]->FixerEtatSansNotification(TCheckBoxState::cbGrayed);
        }
    }
    // Sessions can be laid out only for one course with at least two teachers, counted over all
    // weeks. FormShow reads this to decide whether to borrow the editor's panels.
    GrilleSeancesPossible = Cours.size() == 1 && !PlusieursOccurrences &&
                            NombreProfesseurs(Cours.front(), TypeDomaineHebdomadaire::Toutes()) >= 2;
    const bool unCoursSansMode = Cours.size() == 1 && ModeCommun == 0;
    ButtonReinitialiser->setVisible(unCoursSansMode);
    ButtonReinitialiser->setEnabled(!ModeConsultation() && Cours.size() == 1 &&
                                    (EtatPrecisionsDuCours(Cours.front()) & 3) != 0);
    Disposer();
}

void TFichePrecisions::CliquerBoutonMode(uint8_t tag, bool etaitGrise)
{
    if (ModeConsultation() || tag >= M::Nombre || tag == M::Personnalise)
        return;
    // This is the state after the click, and etaitGrise the one before it. ModesApresClic needs
    // both, since a grey box that becomes ticked does not mean the same as an empty one.
    const bool coche = Boutons[tag]->State() == TCheckBoxState::cbChecked;
    const CrochetsRepartitionPrecisions& moteur = CrochetsDeRepartitionPrecisions();
    // Read before anything is written: the check below concerns the mode the course is leaving,
    // not the one being chosen.
    const uint8_t modePremier = Cours.empty() ? 0 : ModeDuCours(Cours.front());
    const bool editeur = EditeurCoursComplexeActif();
    const bool reparti = moteur.CoursRepartis && moteur.CoursRepartis();
    const bool unProf = modePremier == M::QUnProf || modePremier == M::AUnProf;
    // The overlaps are checked when a distribution is displayed, or when a single-teacher course
    // is not yet distributed while the complex course editor is active. Other clicks go straight
    // on.
    const bool verifier = AffichageRepartition || (GrilleRepartition && unProf && !reparti && editeur);
    // A refused change leaves every course and the boxes as they were: writing the modes while the
    // distribution stays would leave sessions that do not follow their course's mode.
    if (verifier && moteur.VerifierChevauchementsRepartition && !moteur.VerifierChevauchementsRepartition()) {
        // The click has already changed the box, so the boxes are set again from the modes still
        // stored in the courses.
        MettreAJourLesBoutons();
        return;
    }
    // The personalised mark is lifted from every course before the distribution is applied. The
    // inner block ends the guard there, so the table is back in place when the engine is called.
    TCours* h = TableCoursCourante();
    {
        XiPositionGuard garde(h);
        for (uint32_t c : Cours)
            if (XiLireArticle(h, c))
                FixerPersonnaliseForceCoursCourant(false);
    }
    if (moteur.AppliquerRepartition)
        moteur.AppliquerRepartition();
    if (verifier) {
        // Choosing a mode leaves the distribution display: the columns are declared and the rows
        // read again as editable precisions.
        AffichageRepartition = false;
        FixerMarquesRepartition(true);
        DeclarerColonnesPrecisions();
        DimensionnerColonnesPrecisions(2);
        if (TFicheCoursComplexe* f = FicheCoursComplexe(); f != nullptr)
            f->ActualiserGrilleCoursComplexe();
    }
    // A course that cannot be read is left out. The results are therefore matched to this vector
    // by index, and not to Cours.
    std::vector<TCoursModePrecision> etats;
    for (uint32_t c : Cours) {
        TCours copie{};
        if (LireCoursPreci(c, copie))
            etats.push_back({c, copie.ModeRepartition, copie.Parente == ParenteCours::Pere});
    }
    const std::vector<int32_t> modes = ModesApresClic(etats, tag, coche, etaitGrise, AvecModeCommun, ModePossiblePourCours);
    const TEtatTriListes& tri = EtatTriListes();
    const bool cles = tri.TriCours1 == 9 || tri.TriCours2 == 9;
    for (size_t i = 0; i < etats.size(); ++i) {
        // A negative entry leaves the course as it is, and an unchanged mode is not rewritten. A
        // click without effect thus does not mark the database as modified.
        if (modes[i] < 0 || uint8_t(modes[i]) == etats[i].Mode)
            continue;
        // When the mode cannot be set, the course is passed over without touching its sort keys or
        // marking the database.
        if (!SurCours(etats[i].Cours, false, [&] { return FixerModeRepartitionCoursCourant(uint8_t(modes[i])); }))
            continue;
        if (cles)
            MettreAJourClesDeTriCours(6);
        MarquerBaseModifiee();
    }
    // This comes first because it recomputes ModeCommun from the modes just written, and
    // RafraichirRepartition chooses its calculation from that value.
    MettreAJourLesBoutons();
    RafraichirRepartition();
    DimensionnerColonnesPrecisions(2);
    FixerMarquesRepartition(true);
    if (const auto& actualiser = CrochetsDuTriListes().ActualiserAffichages; actualiser)
        actualiser();
    if (TFicheCoursComplexe* f = FicheCoursComplexe(); f != nullptr)
        f->ActualiserGrilleCoursComplexe();
}

void TFichePrecisions::RafraichirRepartition()
{
    const CrochetsRepartitionPrecisions& moteur = CrochetsDeRepartitionPrecisions();
    // Mode 0 has nothing to compute, so the distribution is simply applied. Otherwise one course
    // is calculated as the current course, and several through the selection hook. Hooks that are
    // not set are passed over.
    if (ModeCommun == 0) {
        if (moteur.AppliquerRepartition)
            moteur.AppliquerRepartition();
    } else if (Cours.size() == 1) {
        if (moteur.CalculerRepartition)
            SurCours(Cours.front(), false, [&] {
                moteur.CalculerRepartition(ModeCommun);
                return true;
            });
    } else if (moteur.CalculerRepartitionSelection) {
        moteur.CalculerRepartitionSelection(ModeCommun);
    }
    Disposer();
    // The rows are rebuilt from the courses, and FLignes is replaced straight away because its
    // pointers designate the released rows. FNomsFiges is not refreshed here, so callers follow
    // with DimensionnerColonnesPrecisions(2).
    LibererPrecisionsProfesseurs();
    ConstruirePrecisionsProfesseurs(EnListe(Cours));
    FLignes = LignesPrecisions();
    // With sessions left to place, the editor's panels are borrowed; otherwise a single course
    // gives them back. With several courses and nothing to place, the panels stay as they are.
    if (moteur.CoursARePlacer && moteur.CoursARePlacer()) {
        AfficherSeancesPrecisions();
    } else if (Cours.size() == 1) {
        FixerModeRepartitionCours(Cours.front(), ModeDuCours(Cours.front()) == M::Personnalise ? M::Personnalise
                                                                                                : ModeDuCours(Cours.front()));
        MasquerSeancesPrecisions();
    }
}

// Common end of the edits made in the cells. The list is reloaded before the recalculation and
// again after it, because RafraichirRepartition builds new rows.
void TFichePrecisions::ActualiserApresPrecision()
{
    DimensionnerColonnesPrecisions(2);
    const CrochetsRepartitionPrecisions& moteur = CrochetsDeRepartitionPrecisions();
    const uint8_t mode = Cours.empty() ? 0 : ModeDuCours(Cours.front());
    if (GrilleRepartition && (mode == M::QUnProf || mode == M::AUnProf) &&
        !(moteur.CoursRepartis && moteur.CoursRepartis()) && EditeurCoursComplexeActif()) {
        // Unlike in CliquerBoutonMode, the answer does not stop the update, since the precision is
        // already written. The mode read beforehand is then set on the course again.
        if (moteur.VerifierChevauchementsRepartition)
            moteur.VerifierChevauchementsRepartition();
        FixerModeRepartitionCours(Cours.front(), mode);
    }
    RafraichirRepartition();
    DimensionnerColonnesPrecisions(2);
    if (TFicheCoursComplexe* f = FicheCoursComplexe(); f != nullptr) {
        f->ActualiserGrilleCoursComplexe();
        f->ActualiserListeSeances();
    }
}

void TFichePrecisions::ButtonReinitialiserClick()
{
    if (ModeConsultation() || Cours.size() != 1)
        return;
    ReinitialiserPrecisionsDuCours(Cours.front(), false);
    MarquerBaseModifiee();
    // The rows describe the course as it was before the reset, so they are released and built
    // again. The buttons come last, because whether the reset button stays enabled depends on the
    // precisions that remain.
    LibererPrecisionsProfesseurs();
    ConstruirePrecisionsProfesseurs(EnListe(Cours));
    DimensionnerColonnesPrecisions(2);
    MettreAJourLesBoutons();
}

void TFichePrecisions::AppliquerMatieresPreferees()
{
    // This also covers a click on the place of the pencil during the distribution display, where
    // the pencil is no longer drawn but its rectangle is still remembered.
    if (AffichageRepartition || ModeConsultation())
        return;
    if (AfficherMessage(true, TraduireCle("FicPreciConfirmerPrecisionMatierePref"), std::string(), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    AppliquerMatieresDesProfesseurs();
    ActualiserApresPrecision();
}

// ---- Cells

void TFichePrecisions::CliquerCellule(const std::string& colonne, int32_t ligne)
{
    // Choosing the row is both a test and a preparation: a row outside the list stops here, and a
    // valid one becomes the current row that the code below reads.
    if (AffichageRepartition || ModeConsultation() || !ChoisirLigne(ligne))
        return;
    const QRect place(x(), y() + 12, width(), height());
    const TRectangleCellule rectangle{place.x(), place.y(), place.width(), place.height()};
    // The alternation and weighting choosers read the subject: the row's own when it has one, else the first.
    const auto positionnerMatiere = [] {
        void* h = cadre::Handle(TableMatiere);
        if (h == nullptr)
            return;
        const std::vector<uint32_t> matieres = MatieresLigne();
        if (matieres.size() != 1 || !XiLireArticle(h, matieres.front()))
            XiPremier(h, 3);
    };
    if (colonne == "2") {
        std::vector<TMatiereChoisie> choisies;
        PlacerAuProchainAffichage() = true;
        // The row is chosen again after the modal chooser, since painting behind it may have made
        // another row current. The same test guards the alternation and the weighting below.
        if (ChoisirMatieres(&choisies, false, 0, place) == 1 && !choisies.empty() && ChoisirLigne(ligne)) {
            AppliquerMatiereLigne(choisies.front().Matiere);
            ActualiserApresPrecision();
        }
    } else if (colonne >= "3" && colonne <= "6") {
        // The column digit gives the genre: "3" is 1 (groups) and "6" is 4 (rooms).
        ChoisirRessourcesPrecision(uint8_t(colonne[0] - '2'));
    } else if (colonne == "7") {
        uint32_t alternance = 0;
        // The chooser needs the subject table on a given record; the guard puts the table back
        // when this branch ends, whether or not the choice was validated.
        XiPositionGuard garde(cadre::Handle(TableMatiere));
        positionnerMatiere();
        if (ChoisirAlternanceCours(alternance, rectangle) && ChoisirLigne(ligne)) {
            AppliquerAlternanceLigne(alternance);
            // The classes' timetables count the teacher's sessions by their weeks.
            for (const TRessourceLigne* r : RessourcesLigne(GenreRessource::Classe))
                MarquerRessourceAMettreAJour(GenreRessource::Classe, r->Ressource);
            ActualiserApresPrecision();
        }
    } else if (colonne == "8") {
        const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
        uint32_t ponderation = 0;
        XiPositionGuard garde(cadre::Handle(TableMatiere));
        positionnerMatiere();
        // The weighting chooser is a hook. When it is not set, a click in this column does
        // nothing.
        if (choisir && choisir(ponderation, rectangle) && ChoisirLigne(ligne)) {
            AppliquerPonderationLigne(ponderation);
            ActualiserApresPrecision();
        }
    } else if (colonne == "9") {
        if (NomGroupeFige(ligne))
            return;
        // The mixed value is never offered for editing (a name may itself be "XXX").
        const TLignePrecisions* l = LignePrecisionsCourante();
        std::string texte = l != nullptr && !l->NomsGroupeDifferents ? l->NomGroupe : std::string();
        TypeToucheDeValidation finale{};
        // The grid column where "9" shows now (columns 3 to 6 may be hidden before it).
        TVokStringList* l9 = ListePrecisions->Liste();
        const int32_t indice = l9->PositionVisible(l9->IndiceColonne("9")) - 1;
        if (!SaisirTexteDansListe(ListePrecisions->Liste(), TypeDonnee::Texte, indice,
                                  ListePrecisions->Liste()->FixedRows() + ligne - 1, int32_t(LongueurNomGroupeLigne),
                                  true, false, nullptr, finale, texte))
            return;
        // Typing in the list repaints it, which may change the current row, so the edited row is
        // chosen again before the name is written.
        if (!ChoisirLigne(ligne))
            return;
        AppliquerNomGroupeLigne(texte);
        DimensionnerColonnesPrecisions(2);
        RafraichirRepartition();
        // The refresh has just rebuilt the rows. This second call reloads them together with the
        // marks of fixed names and the number of rows.
        DimensionnerColonnesPrecisions(2);
        if (TFicheCoursComplexe* f = FicheCoursComplexe(); f != nullptr)
            f->ActualiserGrilleCoursComplexe();
    }
}

void TFichePrecisions::ChoisirRessourcesPrecision(uint8_t genre)
{
    // The resource chooser of a row: see ChoisirRessourcesLigne below.
    if (ChoisirRessourcesLigne(genre, this))
        ActualiserApresPrecision();
}

void TFichePrecisions::ListePrecisionsMouseUp(int32_t x, int32_t y)
{
    TVokStringList* l = ListePrecisions->Liste();
    const TListCoord cellule = l->CelluleAuPoint(x, y);
    // In the headings only the pencil reacts. The rectangle was recorded in the same coordinates
    // while the heading was painted.
    if (cellule.Y < l->FixedRows()) {
        if (RectangleCrayon.contains(x, y))
            AppliquerMatieresPreferees();
        return;
    }
    // Grid rows include the headings, while teacher rows count from 1. With one heading row, grid
    // row 3 is teacher row 3. CliquerCellule refuses a number outside the list.
    CliquerCellule(ListePrecisions->NomColonneAuPoint(x), cellule.Y - l->FixedRows() + 1);
}

void TFichePrecisions::ListePrecisionsMouseMove(int32_t x, int32_t y)
{
    TVokStringList* l = ListePrecisions->Liste();
    const TListCoord cellule = l->CelluleAuPoint(x, y);
    QString conseil;
    if (cellule.Y < l->FixedRows()) {
        if (!AffichageRepartition && RectangleCrayon.contains(x, y))
            conseil = TexteTraduit("FicPreciHintAffecterMatPref");
    } else {
        const std::string nom = ListePrecisions->NomColonneAuPoint(x);
        const QString texte = QString::fromStdString(TexteCellule(nom, cellule.Y - l->FixedRows() + 1));
        // Same font and same 6 pixel margin as the drawing of the cells, so the full text is
        // offered just when the cell could not show it. A change to one must be made to the other.
        QFont f(QStringLiteral("Arial"), 7);
        f.setBold(true);
        if (QFontMetrics(f).horizontalAdvance(texte) > ListePrecisions->LargeurColonneNommee(nom) - 6)
            conseil = texte;
    }
    // The tooltip is touched only when its text changes; otherwise every movement within a cell
    // would open it again.
    if (conseil != l->toolTip()) {
        l->setToolTip(conseil);
        if (!conseil.isEmpty())
            QToolTip::showText(l->mapToGlobal(QPoint(x, y)), conseil, l);
    }
}

// ---- Sessions borrowed from the complex course editor

void TFichePrecisions::AfficherSeancesPrecisions()
{
    TFicheCoursComplexe* f = FicheCoursComplexe();
    if (f == nullptr) {
        if (Cours.empty())
            return;
        // The course is found before the editor is created for it. FEditeurCree records that this
        // window made the editor, so MasquerSeancesPrecisions knows it has to close and free it.
        ChercherCours(Cours.front());
        f = CreerFicheCoursComplexe();
        FEditeurCree = true;
        // Never shown, the editor has not laid its panels out at its size yet.
        QResizeEvent taille(f->size(), f->size());
        QCoreApplication::sendEvent(f, &taille);
    }
    // The original parents and places are saved on the first borrowing only. A second call while
    // the panels are here would record this window as their home, and they could not be given
    // back.
    if (FParentPanneau == nullptr) {
        FParentPanneau = f->PanelAffichageCoursComplexe->parentWidget();
        FGeometriePanneau = f->PanelAffichageCoursComplexe->geometry();
        FParentListe = f->ListeSeances->parentWidget();
        FGeometrieListe = f->ListeSeances->geometry();
    }
    // In Qt, changing the parent hides the widget, hence the call to show after it has been moved.
    f->PanelAffichageCoursComplexe->setParent(PanelVisualisation);
    f->PanelAffichageCoursComplexe->move(0, 0);
    f->PanelAffichageCoursComplexe->show();
    const uint8_t mode = Cours.empty() ? 0 : ModeDuCours(Cours.front());
    // When the distribution is displayed or the mode is beyond Simple, the sessions take the place
    // of the teacher rows. Otherwise the session list goes back to the editor and the rows stay
    // visible; the panel above remains borrowed in both cases.
    if (AffichageRepartition || mode > M::Simple) {
        f->ListeSeances->setParent(PanelPrecisionEtRepartition);
        f->ListeSeances->show();
        ListePrecisions->hide();
    } else {
        f->ListeSeances->setParent(FParentListe);
        f->ListeSeances->setGeometry(FGeometrieListe);
        ListePrecisions->show();
    }
    Disposer();
}

void TFichePrecisions::MasquerSeancesPrecisions()
{
    TFicheCoursComplexe* f = FicheCoursComplexe();
    // A null FParentPanneau means that nothing is borrowed, which makes a repeated call harmless.
    if (f == nullptr || FParentPanneau == nullptr)
        return;
    // The widgets go home before the editor is closed and freed. Left here, they would be children
    // of this window while the editor went away.
    f->PanelAffichageCoursComplexe->setParent(FParentPanneau);
    f->PanelAffichageCoursComplexe->setGeometry(FGeometriePanneau);
    f->PanelAffichageCoursComplexe->show();
    f->ListeSeances->setParent(FParentListe);
    f->ListeSeances->setGeometry(FGeometrieListe);
    f->ListeSeances->show();
    // Null again, so that the next borrowing saves the places afresh, possibly from another
    // editor.
    FParentPanneau = nullptr;
    FParentListe = nullptr;
    if (FEditeurCree) {
        f->FermerEditeur();
        LibererFicheCoursComplexe();
        FEditeurCree = false;
        // The editor gives the course form back as it closes; it stays hidden while this window is open.
        if (FFicheCoursCachee && !FCacheeDejaAppliquee)
            CacherFicheCours();
    }
    ListePrecisions->show();
    Disposer();
}

// ---- Layout, showing and hiding

void TFichePrecisions::Disposer()
{
    // The blocks are stacked from top to bottom, y being the top of the next one. The width grows
    // beyond 640 only when the borrowed session panel is wider.
    const int32_t largeur = std::max(LargeurPanelPrecisions, PanelVisualisation->childrenRect().width());
    int32_t y = 0;
    PanelMessage->setVisible(!GrilleRepartition);
    PanelVisualisation->setVisible(GrilleRepartition);
    if (!GrilleRepartition) {
        PanelMessage->setGeometry(0, y, largeur, 34);
        LabelMessage->setGeometry(8, 2, largeur - 16, 30);
        y += 34;
    } else {
        int32_t h = 30;
        if (TFicheCoursComplexe* f = FicheCoursComplexe();
            f != nullptr && f->PanelAffichageCoursComplexe->parentWidget() == PanelVisualisation)
            h = f->PanelAffichageCoursComplexe->height();
        PanelVisualisation->setGeometry(0, y, largeur, h);
        LabelVisualisation->setGeometry(0, 0, largeur, 30);
        // A height of 30 is the default used when no panel is borrowed; the message then fills the
        // space. A borrowed panel of another height hides it.
        LabelVisualisation->setVisible(h == 30);
        y += h;
    }
    // Three to ten rows of the list shown (the precision rows, or the sessions while they are borrowed), at the
    // heights the list draws them, with room for its horizontal scroll strip.
    TQxSkinListe* montree = ListePrecisions;
    if (TFicheCoursComplexe* f = FicheCoursComplexe();
        f != nullptr && f->ListeSeances->parentWidget() == PanelPrecisionEtRepartition)
        montree = f->ListeSeances;
    const int32_t fixes = montree->Liste()->FixedRows();
    // One row still gets the height of three, and fourteen get that of ten, the rest being reached
    // by scrolling. The height below adds one pixel per row for its line.
    const int32_t lignes = std::clamp(montree->RowCount() - fixes, 3, 10);
    const int32_t titre = fixes > 0 ? montree->HauteurLigneGrille(0) : 0;
    const int32_t ligne = montree->RowCount() > fixes ? montree->HauteurLigneGrille(fixes) : 18;
    const int32_t hauteurListe = titre + lignes * (ligne + 1) + TQxSkinListe::HauteurAscenseur() + 6;
    PanelPrecisionEtRepartition->setGeometry(0, y, largeur, hauteurListe);
    ListePrecisions->setGeometry(4, 0, LargeurPanelPrecisions - 8, hauteurListe);
    if (montree != ListePrecisions)
        montree->setGeometry(4, 0, largeur - 8, hauteurListe);
    y += hauteurListe;
    GroupeModeRepartition->setVisible(GroupeModesAffiche);
    if (GroupeModesAffiche) {
        LabelExplication->setVisible(AvecModeCommun && ModeCommun == 0);
        int32_t h = 44;
        // isHidden again and not isVisible, because the layout also runs before the window is on
        // screen. The explanation brings the group from 44 to 88 pixels.
        if (!LabelExplication->isHidden()) {
            LabelExplication->setGeometry(8, 40, largeur - 24, 44);
            h += 44;
        }
        GroupeModeRepartition->setGeometry(4, y, largeur - 8, h);
        PlacerBoutonsModes();
        y += h;
    }
    PanelBoutons->setGeometry(0, y, largeur, 36);
    ButtonReinitialiser->setGeometry(8, 5, 150, 26);
    BoutonFermer->setGeometry(largeur - 98, 5, 90, 26);
    y += 36;
    SetClientWidth(largeur);
    SetClientHeight(y + 4);
    // Grown by the borrowed sessions, the window stays on its screen: centred vertically when it fits, else at
    // the top, and moved left as far as it needs.
    if (QScreen* ecran = screen(); ecran != nullptr && isVisible()) {
        // Centring is done only while the courses share a mode. On a screen area 1000 high, a
        // frame of 600 is placed 200 below its top, and a frame that does not fit 20 below it. The
        // left edge is settled last, so it wins when the window is too wide.
        const QRect zone = ecran->availableGeometry();
        QRect cadre = frameGeometry();
        if (AvecModeCommun)
            cadre.moveTop(cadre.height() < zone.height() ? zone.top() + (zone.height() - cadre.height()) / 2
                                                          : zone.top() + 20);
        if (cadre.right() > zone.right())
            cadre.moveRight(zone.right());
        cadre.moveLeft(std::max(cadre.left(), zone.left()));
        if (cadre.topLeft() != frameGeometry().topLeft())
            move(cadre.topLeft());
    }
}

void TFichePrecisions::FormShow()
{
    FenetrePrecisionsAffichee() = true;
    // The rows are loaded before the buttons because MettreAJourLesBoutons ends in a layout that
    // uses the number of rows. The mode group is hidden first and comes back only if the modes are
    // active.
    DimensionnerColonnesPrecisions(2);
    GroupeModesAffiche = false;
    MettreAJourLesBoutons();
    const CrochetsRepartitionPrecisions& moteur = CrochetsDeRepartitionPrecisions();
    const uint8_t mode = Cours.empty() ? 0 : ModeDuCours(Cours.front());
    const bool unProf = mode == M::QUnProf || mode == M::AUnProf;
    // A displayed distribution or a single-teacher course keeps what it has on opening;
    // recalculating here would replace it.
    if (!AffichageRepartition && !unProf)
        RafraichirRepartition();
    TCours copie{};
    const bool pere = !Cours.empty() && LireCoursPreci(Cours.front(), copie) && copie.Parente == ParenteCours::Pere;
    if (GrilleSeancesPossible &&
        (AffichageRepartition || (moteur.CoursARePlacer && moteur.CoursARePlacer()) || (pere && unProf)))
        AfficherSeancesPrecisions();
    for (uint8_t m = 0; m < M::Nombre; ++m)
        Boutons[m]->setEnabled(m != M::Personnalise && !ModeConsultation());
    Disposer();
    // The course was isolated on the period and its names made consistent: its row drawn again.
    if (GenreCourant() == GenreAffichage::Cours)
        if (TFicheListeCours* liste = FicheListeCours(); liste != nullptr && liste->Liste() != nullptr)
            liste->Liste()->RedessinerLigne(liste->Liste()->Liste()->Courant().Y);
}

void TFichePrecisions::FormHide()
{
    // Both the hide event and the destructor lead here. The flag is set before the work starts, so
    // a call arriving during the closing returns at once.
    if (FCacheeDejaAppliquee)
        return;
    FCacheeDejaAppliquee = true;
    FenetrePrecisionsEnFermeture() = true;
    const CrochetsRepartitionPrecisions& moteur = CrochetsDeRepartitionPrecisions();
    TCours* h = TableCoursCourante();
    if (GrilleRepartition) {
        // In a single-teacher mode the distribution is left as it stands and its working lists are
        // released. In any other mode it is applied to the course.
        const uint8_t mode = Cours.empty() ? 0 : ModeDuCours(Cours.front());
        if (mode == M::QUnProf || mode == M::AUnProf) {
            if (moteur.LibererListesRepartition)
                moteur.LibererListesRepartition();
        } else if (moteur.AppliquerRepartition) {
            moteur.AppliquerRepartition();
        }
    } else {
        HarmoniserNomsGroupe(Cours);
        // The single-teacher modes of a several-course context are distributed here, course by course.
        ContexteCours& contexte = ContexteCoursCourant();
        // The loop empties the context's list and refills it with one course at a time, so its
        // contents are copied first and put back after the loop.
        const std::vector<uint32_t> avant(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
        for (uint32_t c : Cours) {
            const uint8_t mode = ModeDuCours(c);
            if (mode != M::QUnProf && mode != M::AUnProf)
                continue;
            // The context holds just this course during its calculation, so the result cannot mix
            // with that of the other courses.
            InitialiserListeCardinaux(contexte.Cours);
            AjouterDansListeTrieeSansDoublon(c, contexte.Cours);
            ModeCommun = mode;
            if (moteur.CalculerRepartition)
                SurCours(c, false, [&] {
                    moteur.CalculerRepartition(mode);
                    return true;
                });
            if (moteur.LibererListesRepartition)
                moteur.LibererListesRepartition();
        }
        InitialiserListeCardinaux(contexte.Cours);
        for (uint32_t c : avant)
            AjouterDansListeTrieeSansDoublon(c, contexte.Cours);
    }
    {
        XiPositionGuard garde(h);
        for (uint32_t c : Cours)
            if (XiLireArticle(h, c)) {
                CalculerBitRessourceInutilisee(false);
                // The record is read again after the calculation, which may have moved or
                // rewritten it, so that the notification concerns this course in its latest state.
                if (XiLireArticle(h, c))
                    SignalerModificationCoursCourant();
            }
    }
    // The panels go back to the editor before the tables are released. FCacheeDejaAppliquee is
    // already set, so closing the editor does not hide the course form that LibererTables is about
    // to show.
    MasquerSeancesPrecisions();
    LibererTables();
}

void TFichePrecisions::LibererTables()
{
    LibererPrecisionsProfesseurs();
    if (const auto& actualiser = CrochetsDeRepartitionPrecisions().ActualiserRessourcesRepartition; actualiser)
        actualiser();
    if (FFicheCoursCachee)
        MontrerFicheCours(Cours);
    FFicheCoursCachee = false;
    ModeCommun = 0;
    // From here on Ouverte answers false and the engine callbacks no longer reach this window.
    FenetrePrecisionsAffichee() = false;
    // Which teacher serves which room decides who keeps the rooms of a group first.
    for (uint32_t c : Cours)
        RecalculerPrioritesGroupesDeSalles(c);
}

// ---- Qt events

void TFichePrecisions::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    FormShow();
}

void TFichePrecisions::hideEvent(QHideEvent* e)
{
    FormHide();
    TQxSkinFormArrondie::hideEvent(e);
}

void TFichePrecisions::resizeEvent(QResizeEvent* e) { TQxSkinFormArrondie::resizeEvent(e); }

bool TFichePrecisions::eventFilter(QObject* objet, QEvent* e)
{
    for (uint8_t m = 0; m < M::Nombre; ++m) {
        if (objet != Boutons[m])
            continue;
        // The modes change by mouse only.
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease || e->type() == QEvent::ShortcutOverride)
            return true;
        // The press arrives before the box changes, the last moment when its grey state can be
        // read. The event then goes on to the box as usual.
        if (e->type() == QEvent::MouseButtonPress)
            FGrisesAvantClic[m] = Boutons[m]->State() == TCheckBoxState::cbGrayed;
    }
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

// ---- The command

void PreciserParProfesseur()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    // A copy: the context's list is rewritten further down and this selection must survive it.
    std::vector<uint32_t> cours(l.Elements, l.Elements + l.Nombre);
    if (cours.empty())
        return;
    // Counted before the filter, so that the message uses the singular or the plural for what the
    // user selected. Blocked courses are reported only when no other remains; otherwise they are
    // dropped without a message.
    const size_t selectionnes = cours.size();
    std::erase_if(cours, [](uint32_t c) { return CoursBloqueSurPeriode(c); });
    if (cours.empty()) {
        const bool un = selectionnes == 1;
        if (!AnneeCompleteActive())
            AfficherMessage(true,
                            TraduireCle(un ? "FicMenusCeCoursNonPrecisableSurPeriodeAcive"
                                           : "FicMenusCesCoursNonPrecisablesSurPeriodeAcive"),
                            TraduireCle("WinAffCoursPeriodeActive") + " " + LibellePeriode(PeriodeActive()), true, 0,
                            BoutonsMessage::OK, 3);
        else
            AfficherMessage(true, TraduireCle(un ? "FicMenusCeCoursNonPrecisable" : "FicMenusCesCoursNonPrecisables"),
                            std::string(), true, 0, BoutonsMessage::OK, 3);
        return;
    }
    if (!ConfirmerModificationCours(ComposerConfirmationCours(SituationConfirmationCours(cours), TextesModificationCours())))
        return;
    // A session alone is precised through its father.
    if (cours.size() == 1) {
        TCours copie{};
        if (LireCoursPreci(cours.front(), copie) && copie.Parente == ParenteCours::Fils && copie.CoursPere != 0)
            cours.front() = copie.CoursPere;
    }
    // An earlier window still waiting to be freed goes first.
    if (GFichePrecisions != nullptr) {
        // Taken off the floating forms before being deleted, so that the idle pass does not free
        // it a second time. The destructor sets GFichePrecisions back to null.
        RetirerFicheFlottante(GFichePrecisions);
        delete GFichePrecisions;
    }
    FiltrerCoursPrecisables(cours);
    // The context holds the remaining courses only.
    RestaurerSelectionCours(cours, &ContexteCoursCourant());
    if (const auto& actualiser = CrochetsDuTriListes().ActualiserAffichages; actualiser)
        actualiser();
    // Tested only after the context and the display have been updated, so that they reflect the
    // empty selection as well.
    if (cours.empty())
        return;
    auto* fiche = new TFichePrecisions(cours);
    fiche->AfficherModal();
    // The selection is set again once the window has closed, since the closing work rewrites the
    // context's list.
    RestaurerSelectionCours(cours, &ContexteCoursCourant());
    // The class and group lists may be sorted on what the precisions changed (timetable workgroup).
    if (const auto& groupe = CrochetsDeLaFicheCours().GroupeDeTravail; groupe && groupe() == 3) {
        if (GenreCourant() == GenreAffichage::Classes)
            TrierListeClasses(0, true, true);
        else if (GenreCourant() == GenreAffichage::Groupes)
            TrierListeGroupes(0, true, true);
    }
    // Freed at the next idle pass: the engine may still be unwinding a call into it.
    if (!EnregistrerFicheFlottante(fiche, &GFichePrecisions))
        delete fiche;
}

namespace {

// The window the engine may call back into: made and not yet hidden.
TFichePrecisions* FicheOuverte()
{
    // Ouverte is tested as well as the pointer, because a closed window stays in memory until it
    // is freed.
    return GFichePrecisions != nullptr && GFichePrecisions->Ouverte() ? GFichePrecisions : nullptr;
}

} // namespace

void InscrireFichePrecisions()
{
    VOK_UNITE_INSCRITE();
    // The hooks capture no window and look it up at each call. They can thus be registered once,
    // before any window exists, and do nothing while none is open.
    CrochetsDesBlocsGrille().FenetrePrecisionsCoursOuverte = [] { return FenetrePrecisionsAffichee(); };
    CrochetsFenetrePrecisions& k = CrochetsDeLaFenetrePrecisions();
    k.MettreAJourLesBoutons = [] {
        if (TFichePrecisions* f = FicheOuverte())
            f->MettreAJourLesBoutons();
    };
    k.DeclarerColonnesPrecisions = [] {
        if (TFichePrecisions* f = FicheOuverte())
            f->DeclarerColonnesPrecisions();
    };
    k.DimensionnerColonnesPrecisions = [](int32_t mode) {
        if (TFichePrecisions* f = FicheOuverte())
            f->DimensionnerColonnesPrecisions(mode);
    };
    k.AfficherSeancesPrecisions = [] {
        if (TFichePrecisions* f = FicheOuverte())
            f->AfficherSeancesPrecisions();
    };
    k.LibelleModePrecision = [](uint8_t mode) {
        // A mode outside the table gives an empty label instead of a read beyond its end.
        return mode < M::Nombre ? TraduireCle(TextesModes[mode].Libelle) : std::string();
    };
}
