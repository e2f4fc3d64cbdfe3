/*
 * Fills, colours and words the blocks of three timetable grids: a single week with its cancelled
 * and substitute courses, the study halls, and the councils of a session. Remplir hands pieces to
 * AjouterPieceClippee; Couleurs, Textes and DessinerComplements then work on the piece that
 * CoursCourant names, so they depend on the filling having been done. The number a piece carries
 * is a course in the week and council grids, but a starting place of the week in the study-hall
 * grid. Its column is a day of the week in the first two and a calendar date in the council grid.
 * Councils are read from the session that the shared hooks supply, and without a session that grid
 * gets no blocks.
 */
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"

#include "absences/FicheActualisee.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/gfx/Couleurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/MethodesChaine.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/LectureCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/studyhalls/Permanences.h"
#include "printing/DessinImp.h"
#include "printing/ImpressionOptions.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "settings/InfosBase.h"
#include "settings/NomsJours.h"
#include "settings/Sites.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>

namespace variantes_emploi {

// The answer comes from a hook: while none is installed, or when the week set is empty, every
// course counts as maintained.
bool AnnuleOuRemplace(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
    return annule && !semaines.EstVide() && annule(cours, semaines);
}

const TRenduCoursVOK& RenduDe(const TOptionsImprimableGrille& options)
{
    if (const auto* vok = dynamic_cast<const TOptionsImprimableGrilleVOK*>(&options))
        return vok->RenduCoursVOK();
    // Static because a reference is returned: options of another family share this one default
    // rendering, which outlives the call.
    static const TRenduCoursVOK defaut;
    return defaut;
}

// Options that are not of the VOK family count as subject colour on the background.
TypeCouleurCoursImp CouleurCoursDe(const TOptionsImprimableGrille& options)
{
    const auto* vok = dynamic_cast<const TOptionsImprimableGrilleVOK*>(&options);
    return vok ? vok->CouleurCours : impCouleurFondMatiere;
}

std::string Rogne(std::string texte)
{
    TMethodesChaine::SupprimerBlancs(texte);
    return texte;
}

// The last week of the set, 0 when empty.
int32_t DerniereSemaine(const TypeDomaineHebdomadaire& semaines)
{
    // Scans downwards from 55, so the first hit is the highest week: a set holding weeks 3 and 12
    // gives 12.
    for (int32_t s = 55; s > 0; --s)
        if (semaines.Contient(s))
            return s;
    return 0;
}

} // namespace variantes_emploi

// ---- The timetable of one week ----

void TCoursDansGrilleEmploiParSemaine::Remplir(const TOptionsImprimableGrille& options, bool premierSeulement)
{
    // Set before the walk, because AjouterPieceClippee answers with this field and that answer
    // decides whether a walk stops.
    PremierSeulement = premierSeulement;
    const TTableRessources& ressources = Ressources();
    for (uint32_t i = 0; i < ressources.Nombre(); ++i) {
        // The walk is run once per status, so a resource's pieces are added grouped by status,
        // ordinary teaching first, rather than in the plain order of its courses.
        const uint32_t r = ressources.Ressource(i);
        const uint8_t g = ressources.Genre(i);
        // Class councils never show.
        for (uint8_t statut : {StatutCours::Enseignement, StatutCours::Remplacement, StatutCours::Annule,
                               StatutCours::Permanence})
            AjouterCoursDeRessource(options, g, r, uint8_t(1u << statut));
    }
}

// Turns a course into zero, one or several pieces. Every rejection answers false, which lets the
// resource's walk go on to its next course; true comes back solely from adding a piece when just
// the first is wanted.
bool TCoursDansGrilleEmploiParSemaine::AjouterCours(const TOptionsImprimableGrille& options, uint32_t cours,
                                                   const TCours& c, const TypeDomaineHebdomadaire&, uint32_t ressource,
                                                   uint8_t genre)
{
    const uint8_t etat = EtatCoursDe(cours);
    if (etat == EtatCours::EnEchec || etat == EtatCours::NonPlace)
        return false;
    // The conditional applies to the whole genre test. Class and part grids let
    // CoursComplexeAffichable choose between father and sons; the other grids drop the father, so
    // that a complex course appears through its sons.
    if (Genre == ClasseImp || Genre == PartieImp ? !CoursComplexeAffichable(cours, true)
                                                 : c.Parente == ParenteCours::Pere)
        return false;
    // A negative setting is brought to 0 before the cast, which would otherwise turn it into a
    // huge number of places.
    const uint32_t n = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 0));
    TypeTrancheImp jour = 0;
    uint32_t debut = 0, duree = 0;
    // Serves as a filter and gives the day. The clipped start and length are not used further on:
    // the full ones are passed, since AjouterPieceClippee clips to the printed hours itself.
    if (!PieceDeCoursEmploi(PlaceCours(cours), c.Duree, n, options.RenduGrille, jour, debut, duree))
        return false;
    // The course must take place in one of the grid's weeks, and its day must not be a holiday in
    // them.
    if ((Semaines & c.DomaineCours).EstVide() || EstJourFerieDansSemaines(jour, Semaines))
        return false;
    const bool annule = variantes_emploi::AnnuleOuRemplace(cours, Semaines);
    if (!annule)
        return AjouterPieceSemaine(options, cours, c.StatutCours, false, PlaceCours(cours) % n, jour, c.Duree);
    // A cancelled or replaced course shows when the timetable options ask for it, and then without
    // the places that substitutes of the same resource occupy.
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    if (emploi != nullptr && emploi->AvecCoursAnnules)
        return AjouterPartiesMaintenues(options, cours, c.StatutCours, genre, ressource);
    return false;
}

bool TCoursDansGrilleEmploiParSemaine::AjouterPieceSemaine(const TOptionsImprimableGrille& options, uint32_t cours,
                                                           uint8_t statut, bool annule, uint32_t debut,
                                                           TypeTrancheImp jour, uint32_t duree)
{
    // The link ties a substitute to the course it stands for: the cancelled course carries its own
    // number and the substitute carries the number of its normal course, so both hold the same
    // value. Ordinary teaching keeps 0.
    uint32_t lien = 0;
    if (annule)
        lien = cours;
    else if (statut == StatutCours::Remplacement || statut == StatutCours::Annule || statut == StatutCours::Permanence)
        lien = CoursNormalDuSubstitut(cours);
    return AjouterPieceClippee(options, cours, jour, debut, duree, 0, 0, lien);
}

// Adds the stretches of a cancelled course that no substitute of this resource covers, one piece
// per unbroken stretch. If substitutes cover everything, nothing is added and the answer is false.
bool TCoursDansGrilleEmploiParSemaine::AjouterPartiesMaintenues(const TOptionsImprimableGrille& options, uint32_t cours,
                                                               uint8_t statut, uint8_t genre, uint32_t ressource)
{
    // The places some substitute of the same resource takes over (places past 255 are not recorded).
    std::bitset<256> reprises;
    // The numbers are collected first and examined afterwards, so the relation searches below do
    // not run in the middle of the walk over the substitutes.
    std::vector<uint32_t> substituts;
    {
        XiPositionGuard garde(cadre::Handle(TableCours));
        ParcourirSubstitutsDuCours(
            cours,
            [&] {
                if (const TRelationCoursSubstitut* r = RelationCoursSubstitutCourante())
                    substituts.push_back(r->NumeroCoursSubstitut);
                return false;
            },
            Semaines);
    }
    for (uint32_t s : substituts) {
        // A substitute counts when the walked resource itself takes part in it during these weeks.
        // One given to other resources hides nothing here, and with no current relation no
        // substitute counts.
        TRelationCoursRessource* relation = RelationCoursRessourceCourante();
        bool concerne = false;
        if (relation != nullptr) {
            // The search moves the current relation, on which the caller's walk stands; the guard
            // keeps that position for the length of the search.
            XiPositionGuard garde(relation);
            concerne = ChercherRelationDansSemaines(genre, ressource, s, false, false, Semaines);
        }
        if (!concerne)
            continue;
        const uint32_t place = PlaceCours(s), longueur = DureeCours(s);
        // The sum is made in 64 bits so that it cannot wrap, and the size test matters because
        // bitset::set throws beyond its last bit. A substitute at place 10 lasting 3 marks 10, 11
        // and 12.
        for (uint64_t p = place; p < uint64_t(place) + longueur && p < reprises.size(); ++p)
            reprises.set(p);
    }
    const uint32_t n = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 0));
    // Has to come before the divisions by n below.
    if (n == 0)
        return false;
    const uint32_t place = PlaceCours(cours), longueur = DureeCours(cours);
    bool resultat = false;
    uint32_t p = place;
    const uint32_t fin = place + longueur;
    // With 10 places a day, a course at place 20 lasting 4 and a substitute holding place 21 give
    // two pieces on day 2: start 0 with length 1, then start 2 with length 2.
    while (p < fin) {
        if (p < reprises.size() && reprises.test(p)) {
            ++p;
            continue;
        }
        const uint32_t a = p;
        // The size test comes first because bitset::test throws out of range; places past 255
        // therefore count as not taken over.
        while (p < fin && !(p < reprises.size() && reprises.test(p)))
            ++p;
        // Keeping the last answer is enough, as each piece answers the same PremierSeulement.
        resultat = AjouterPieceSemaine(options, cours, statut, true, a % n, static_cast<TypeTrancheImp>(a / n), p - a);
    }
    return resultat;
}

// Gives the colour of the note's text by course status; a grid printed without colours gets 0,
// black.
TColor TCoursDansGrilleEmploiParSemaine::CouleurEtatSemaine(TypeCouleurCoursImp mode, uint8_t statut)
{
    if (mode == impCouleurSans)
        return 0;
    if (statut == StatutCours::Enseignement)
        return 0x0000FF;
    // A range test: it relies on the numbering of the statuses and takes in whatever lies between
    // Remplacement and Permanence.
    if (statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence)
        return 0xFF0000;
    return 0xC0C0C0;
}

// Cuts a note at its spaces when it is wider than the room and more than one line is allowed. The
// result holds at least one line and at most lignesMax, which must be 1 or more since the surplus
// goes to line lignesMax - 1.
QStringList TCoursDansGrilleEmploiParSemaine::LignesNote(QPainter& canevas, const QString& texte, int32_t largeur,
                                                         int32_t lignesMax)
{
    QStringList lignes;
    if (canevas.fontMetrics().horizontalAdvance(texte) > largeur && lignesMax > 1) {
        TDessinImp::DecouperEnLignes(canevas, texte, &lignes, QStringLiteral(" "), largeur);
        for (QString& l : lignes)
            l = l.trimmed();
        lignes.removeAll(QString());
    }
    // Covers both a note that was not cut and a cut that left nothing but blanks.
    if (lignes.isEmpty())
        return {texte};
    // Surplus lines are joined to the last allowed one, so no word is lost: A, B, C, D with two
    // lines allowed become A and B C D. That last line may be wider than the room.
    while (lignes.size() > lignesMax) {
        const QString surplus = lignes.takeAt(lignesMax);
        lignes[lignesMax - 1] += QStringLiteral(" ") + surplus;
    }
    return lignes;
}

// Writes the substitution state in a framed white strip at the top of the block, between the notes
// already placed in corners 0 and 1. Without a course or a text it returns early and leaves the
// corner sizes as they were.
void TCoursDansGrilleEmploiParSemaine::DessinerComplements(QPainter& canevas, const QRect& rect,
                                                           TTaillesCoinsGrille& coins,
                                                           const TOptionsImprimableGrille& options)
{
    const uint32_t cours = CoursCourant();
    TCours c{};
    if (cours == AucunCoursGrille || !LireCours(cours, c))
        return;
    const std::string note = TexteEtatSubstitution(cours, Semaines, Genre == ProfesseurImp);
    if (note.empty())
        return;
    const QString texte = QString::fromStdString(note);
    const TColor couleur = CouleurEtatSemaine(variantes_emploi::CouleurCoursDe(options), c.StatutCours);

    // A gap of a tenth of the corner note's height is kept: a left edge at 100 with a note 30 wide
    // and 20 high starts the strip at 132.
    const int32_t gauche = coins[0].width() > 0 ? rect.left() + coins[0].width() + coins[0].height() / 10 : rect.left();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to get an exclusive
    // edge.
    const int32_t droite =
        coins[1].width() > 0 ? rect.right() + 1 - coins[1].width() - coins[1].height() / 10 : rect.right() + 1;
    const int32_t m = options.RenduGrille.MargesHorairesDansCours >= 1 ? options.RenduGrille.MargesHorairesDansCours : 3;
    const int32_t w = std::max(droite - gauche - 2 * m, 1);
    // The line height is the block's height shared among its places, counted as at least 4, so a
    // short course does not give its note too much room. A block 80 high lasting 2 places allows
    // 20 for the note, not 40.
    const int32_t q = static_cast<int32_t>(std::max<uint32_t>(c.Duree, 4));
    const int32_t hauteurLigne = std::max(rect.height() / q, 1);

    const QFont avant = canevas.font();
    QFont police = canevas.font();
    police.setFamily(QString::fromStdString(options.PoliceHoraires.Nom));
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    police.setStrikeOut(false);
    // The family and style must be on the canvas before TailleAjustee, which measures with the
    // canvas.
    canevas.setFont(police);
    // The size that fits gives way to the minimum readable size. When the minimum wins, the text
    // can exceed w, which is the case LignesNote handles.
    const int32_t hauteur = std::max(TDessinImp::TailleAjustee(canevas, QRect(0, 0, w, hauteurLigne), texte),
                                     options.PoliceHoraires.TailleMinEnPixels());
    police.setPixelSize(std::max(hauteur, 1));
    canevas.setFont(police);
    const int32_t hauteurTexte = std::max(canevas.fontMetrics().height(), 1);
    // As many lines as the allotted height holds at the final size, but at least one, as
    // LignesNote requires.
    const int32_t lignesMax = std::max(1, hauteurLigne / hauteurTexte);
    const QStringList lignes = LignesNote(canevas, texte, w, lignesMax);

    canevas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    const QRect boite(gauche, rect.top(), droite - gauche, hauteurTexte * static_cast<int32_t>(lignes.size()));
    TDessinImp::Remplir(canevas, boite, 0xFFFFFF);
    TDessinImp::DessinerCadre(canevas, boite, TDessinImp::CoteTous);
    canevas.setPen(QPen(QCouleur(couleur)));
    for (int32_t i = 0; i < lignes.size(); ++i)
        TDessinImp::EcrireTexteAjuste(canevas, QRect(gauche + m, rect.top() + i * hauteurTexte, w, hauteurTexte),
                                      QStringLiteral("."), true, TDessinImp::avCentre, TDessinImp::ahGauche,
                                      options.PoliceHoraires.TailleMinEnPixels(), lignes[i]);
    // Corner 1 now stands for the whole strip, full block width included, so that whoever reads
    // the sizes next finds the room this note takes.
    coins[1] = QSize(rect.width(), boite.height());
    canevas.setFont(avant);
}

// ---- The study-hall timetable ----

void TCoursDansGrilleEmploiPermanence::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte)
{
    // Study halls have no subject or site to take a colour from: apart from the plain colour mode,
    // they print black on white.
    if (variantes_emploi::CouleurCoursDe(options) == impCouleurFondUni) {
        fond = options.RenduGrille.CouleurCoursUni;
        texte = CouleurTexteContrastee(fond);
    } else {
        fond = 0xFFFFFF;
        texte = 0;
    }
}

// Walks the printed days place by place and adds one piece per study-hall slot. The slot's
// starting place is passed as the course number, and Textes uses it to find the slot again. A grid
// of several resources, or options without study halls, stays empty.
void TCoursDansGrilleEmploiPermanence::Remplir(const TOptionsImprimableGrille& options, bool premierSeulement)
{
    PremierSeulement = premierSeulement;
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    TPermanence* permanence = emploi != nullptr ? emploi->Permanence() : nullptr;
    if (Ressources().Nombre() != 1 || permanence == nullptr)
        return;
    const uint32_t n = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 0));
    const TRenduGrille& rendu = options.RenduGrille;
    for (uint32_t d = rendu.JourDebut; d <= rendu.JourFin && d < 7; ++d) {
        uint32_t s = 0;
        while (s < n) {
            // Places number the whole week: with 10 places a day, place 3 of day 2 is 23, and 23 /
            // 10 and 23 % 10 give the day and place back.
            const uint32_t place = s + d * n;
            const TPlagePermanence* plage = permanence->PlageALaPlace(place);
            // A slot may be found from a place in its middle; requiring its own start makes sure
            // it is added once, from its first place.
            if (plage == nullptr || plage->Place() != place) {
                ++s;
                continue;
            }
            const uint32_t debut = plage->Place() % n, longueur = plage->Duree();
            // HeureFin is the last printed place, included. A slot at 8 lasting 2 covers 8 and 9,
            // so it is left out when printing begins at 10.
            if (rendu.HeureDebut < debut + longueur && rendu.HeureFin >= debut)
                AjouterPieceClippee(options, place, static_cast<TypeTrancheImp>(plage->Place() / n), debut, longueur, 0,
                                    0, 0);
            // Jumps past the slot, and by at least one place so that a slot of length 0 cannot
            // hold the loop still.
            s += std::max<uint32_t>(longueur, 1);
        }
    }
}

void TCoursDansGrilleEmploiPermanence::Textes(const TOptionsImprimableGrille& options, TypeInfosCours& infos)
{
    infos.clear();
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    TPermanence* permanence = emploi != nullptr ? emploi->Permanence() : nullptr;
    const uint32_t place = CoursCourant();
    if (permanence == nullptr || place == AucunCoursGrille)
        return;
    // CoursCourant holds a place here, so the slot is looked up again under the same condition as
    // in Remplir.
    TPlagePermanence* plage = permanence->PlageALaPlace(place);
    if (plage == nullptr || plage->Place() != place)
        return;
    char tampon[64];
    std::string texte;
    // A class grid puts the number of resources first and the pupils in brackets; the other grids
    // do the reverse, so 24 pupils and 3 resources read "24 (3)".
    if (Genre == ClasseImp) {
        texte = std::to_string(plage->NombreRessources()) + " (" + plage->TexteNombreEleves() + ")";
    } else {
        std::snprintf(tampon, sizeof tampon, "%u (%u)", plage->NombreEleves(), plage->NombreRessources());
        texte = tampon;
    }
    TypeInfoCours info;
    info.Texte = variantes_emploi::Rogne(texte);
    info.Style = StylePoliceImp::Gras;
    info.Separation = 2;
    infos.push_back(std::move(info));
}

// ---- The council planning ----

CrochetsConseilsImp& CrochetsDesConseilsImp()
{
    // One set of hooks for the whole program, created at the first call and returned by reference
    // so that the council side can fill it in.
    static CrochetsConseilsImp crochets;
    return crochets;
}

namespace variantes_emploi {

// Sorting lets the council grid read its first and last dates with front() and back(), whatever
// order the caller gave.
std::vector<int32_t> Triees(std::vector<int32_t> jours)
{
    std::sort(jours.begin(), jours.end());
    return jours;
}

ISessionConseilImp* SessionCourante()
{
    // Null both when no hook is installed and when the hook has no session to give, so callers
    // need a single test.
    const auto& session = CrochetsDesConseilsImp().SessionCourante;
    return session ? session() : nullptr;
}

} // namespace variantes_emploi

TCoordsUtilesEmploiConseil::TCoordsUtilesEmploiConseil(const TypeDomaineHebdomadaire& semaines,
                                                       std::vector<int32_t> jours)
    : TCoordsUtilesEmploi(semaines), Jours(variantes_emploi::Triees(std::move(jours)))
{
}

void TCoordsUtilesEmploiConseil::ListerTranches(const TOptionsImprimableGrille&, TypeArrayTranchesImp& tranches)
{
    // The columns are the dates themselves; AjouterConseil gives its pieces the same numbers, and
    // the two must agree for a piece to land in its column.
    tranches.assign(Jours.begin(), Jours.end());
}

std::string TCoordsUtilesEmploiConseil::LibelleHoraire(int32_t genre, uint32_t place, bool forcer)
{
    ISessionConseilImp* session = variantes_emploi::SessionCourante();
    if (session == nullptr)
        return {};
    std::string texte = session->LibelleHoraire(genre, place);
    // Compared before the leading zero is dropped, as both labels still have it. If place 3 ends
    // at the label where place 4 starts, the end label is left blank; the day's last place has no
    // successor and keeps its own.
    if (!forcer && genre == 1 && !texte.empty() && place + 1 < session->PlacesParJour() &&
        session->LibelleHoraire(0, place + 1) == texte)
        texte.clear();
    if (!texte.empty() && texte[0] == '0')
        texte.erase(0, 1);
    return texte;
}

TCoursDansGrilleEmploiConseil::TCoursDansGrilleEmploiConseil(uint32_t ressource, std::vector<int32_t> jours,
                                                             const TypeDomaineHebdomadaire& semaines,
                                                             bool sessionEntiere, uint8_t genre,
                                                             const TTableRessources& ressources)
    : TCoursDansGrilleEmploi(ressource, 0, semaines, genre, ressources),
      Jours(variantes_emploi::Triees(std::move(jours))), SessionEntiere(sessionEntiere)
{
    // The base made the weekly coordinates: the dates are known only now.
    FixerCoordonnees(CreerCoordonnees());
}

std::unique_ptr<TCoordsUtilesGrille> TCoursDansGrilleEmploiConseil::CreerCoordonnees()
{
    // Reads Jours, so it must not run before that member is built.
    return std::make_unique<TCoordsUtilesEmploiConseil>(Semaines, Jours);
}

void TCoursDansGrilleEmploiConseil::Remplir(const TOptionsImprimableGrille& options, bool premierSeulement)
{
    PremierSeulement = premierSeulement;
    ISessionConseilImp* session = variantes_emploi::SessionCourante();
    if (session == nullptr)
        return;
    const auto routine = [&](uint32_t cours, const TypeDomaineHebdomadaire& semainesRelation) {
        return AjouterConseil(options, *session, cours, semainesRelation);
    };
    // The whole session, or just the councils that the grid's resource attends; both walks pass
    // through the same filter.
    if (SessionEntiere)
        session->ParcourirConseils(routine);
    else
        session->ParcourirConseilsDuParticipant(Ressource, routine);
}

// Keeps a council that is placed, falls in the printed hours and lies within the grid's dates,
// then adds it under its date. Rejections answer false so that the walk goes on.
bool TCoursDansGrilleEmploiConseil::AjouterConseil(const TOptionsImprimableGrille& options, ISessionConseilImp& session,
                                                   uint32_t cours, const TypeDomaineHebdomadaire& semainesRelation)
{
    TCours c{};
    if (!LireCours(cours, c))
        return false;
    const uint8_t etat = EtatCoursDe(cours);
    // A range over the numbering of the states, from Impose to Pose inclusive. The father of a
    // complex course is dropped as well.
    if (etat < EtatCours::Impose || etat > EtatCours::Pose || c.Parente == ParenteCours::Pere)
        return false;
    const auto* vok = dynamic_cast<const TOptionsImprimableGrilleVOK*>(&options);
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    // With the filter on, the relation must cover either all weeks or exactly the grid's weeks; a
    // partial overlap is not enough.
    if (vok != nullptr && (vok->FiltreCours & BitImp(impQueCoursDuDomaine)) != 0 && semainesRelation != toutes &&
        semainesRelation != Semaines)
        return false;
    const uint32_t n = session.PlacesParJour();
    if (n == 0)
        return false;
    const uint32_t place = PlaceCours(cours);
    // A council's place counts from the session's first day: with 20 places a day, place 45 is
    // slot 5 of the day of index 2, the third one.
    const uint32_t creneau = place % n, index = place / n;
    const TRenduGrille& rendu = options.RenduGrille;
    // The start is widened to 64 bits so that adding the length cannot wrap.
    if (uint64_t(creneau) + c.Duree <= rendu.HeureDebut || creneau > rendu.HeureFin)
        return false;
    // The session's first day moved on by `index` open days of the school week.
    const double date = AvancerJoursOuvres(static_cast<int32_t>(index), JoursOuvresDeBase(-1), std::floor(session.DateDebut()));
    // The limit is the day after the last printed weekday of the last week. If that is week 3 and
    // JourOuvreDeRang gives 4, it is the year's start plus 14 + 4 + 1, or 19 days.
    const int32_t derniere = variantes_emploi::DerniereSemaine(Semaines);
    const double limite = InfosBase().DateDebutAnnee + 7.0 * (derniere - 1) + JourOuvreDeRang(-1, rendu.JourFin) + 1;
    // The empty test must stay first, since front() and back() need at least one date.
    if (Jours.empty() || date > limite || date < Jours.front() || date > Jours.back())
        return false;
    AjouterPieceClippee(options, cours, static_cast<TypeTrancheImp>(date), creneau, c.Duree,
                        MoitieDeCoursEmploi(c.Periode, Semaines), 0, 0);
    // The same value AjouterPieceClippee answers: true ends the walk after the first council kept.
    return PremierSeulement;
}

void TCoursDansGrilleEmploiConseil::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte)
{
    constexpr TColor blanc = 0xFFFFFF;
    const uint32_t cours = CoursCourant();
    const TypeCouleurCoursImp mode = variantes_emploi::CouleurCoursDe(options);
    // White remains for modes that use neither subject nor site, and when no session or single
    // site supplies a colour.
    TColor couleur = blanc;
    if (cours != AucunCoursGrille) {
        if (mode == impCouleurFondMatiere || mode == impCouleurTexteMatiere) {
            if (ISessionConseilImp* session = variantes_emploi::SessionCourante())
                couleur = session->CouleurConseil(cours);
        } else if (mode == impCouleurFondSite || mode == impCouleurTexteSite) {
            // The sites of the council for the grid's resource; a colour only when there is one.
            TRenduCoursVOK rendu;
            rendu.Site.Actif = 1;
            TCours c{};
            if (LireCours(cours, c)) {
                const TListesRessourcesAffichees listes = ListesRessourcesAffichees(cours, rendu, c.DomaineCours & Semaines);
                // With two sites no colour would stand for both, so the block stays white, as it
                // does with none.
                if (listes[5].size() == 1)
                    couleur = static_cast<TColor>(CouleurDuSite(listes[5].front()));
            }
        }
    }
    CouleursSelonMode(options, couleur, true, fond, texte);
}

// Writes the block in a fixed order: president, classes, rooms, then the closing date of marking
// if that is asked for. Without a session, classes and rooms still appear.
void TCoursDansGrilleEmploiConseil::Textes(const TOptionsImprimableGrille& options, TypeInfosCours& infos)
{
    infos.clear();
    const uint32_t cours = CoursCourant();
    if (cours == AucunCoursGrille)
        return;
    const TRenduCoursVOK& rendu = variantes_emploi::RenduDe(options);
    uint8_t precedent = 4;
    const auto ajouter = [&](uint8_t genre, const std::string& texte, uint8_t style) {
        std::string t = variantes_emploi::Rogne(texte);
        // Leaving before precedent changes means that a blank text does not disturb the separation
        // of the next one.
        if (t.empty())
            return;
        TypeInfoCours info;
        info.Texte = std::move(t);
        info.Style = style;
        // 2 opens a new kind and 3 continues the same one: a president, two classes and a room get
        // 2, 2, 3, 2.
        info.Separation = genre == 4 || genre != precedent ? 2 : 3;
        precedent = genre;
        infos.push_back(std::move(info));
    };
    ISessionConseilImp* session = variantes_emploi::SessionCourante();
    std::string civilite, nom;
    if (session != nullptr && session->President(cours, civilite, nom))
        ajouter(4, variantes_emploi::Rogne(civilite + " " + nom), rendu.Professeur.Style);
    std::vector<uint32_t> classes, salles;
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) {
            if (v.Genre == RessClasse)
                classes.push_back(v.Ressource);
            else if (v.Genre == RessSalle)
                salles.push_back(v.Ressource);
            return 0;
        },
        nullptr, Semaines, false, false);
    // Puts a list in its table's order and removes repeats. Classes 7, 4, 7 at positions 2, 5, 2
    // become the pairs (2,7), (2,7), (5,4), hence 7, 4. Without a table, the numbers themselves
    // serve as ranks.
    const auto ranger = [](std::vector<uint32_t>& liste, void* h) {
        std::vector<std::pair<uint32_t, uint32_t>> rangs;
        for (uint32_t r : liste)
            rangs.emplace_back(h != nullptr ? XiPositionDeArticle(h, r, 3) : r, r);
        std::sort(rangs.begin(), rangs.end());
        // std::unique removes neighbours only, so the sort must come first; it brings equal pairs
        // together.
        rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
        liste.clear();
        for (const auto& [rang, r] : rangs)
            liste.push_back(r);
    };
    ranger(classes, cadre::Handle(TableClasse));
    ranger(salles, cadre::Handle(TableSalle));
    for (uint32_t k : classes)
        ajouter(1, NomClasse(k), rendu.ClasseGroupePartie.Style);
    for (uint32_t s : salles)
        ajouter(2, NomSalle(s), rendu.Salle.Style);
    if (rendu.DateClotureNotation.Actif != 0 && session != nullptr) {
        const double cloture = session->DateClotureNotation(cours);
        // A date of 0 or less means that there is none to print.
        if (cloture > 0)
            ajouter(3,
                    "(" + NomJourCalendrier(DayOfWeek(cloture), false) + " " + FormatDateTime("dd/mm", cloture) + ")",
                    rendu.DateClotureNotation.Style);
    }
}
