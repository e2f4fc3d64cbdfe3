/*
 * Keeps the table of columns for the printed list of class councils, links it to the print
 * window's two column controls, and gives the printing its access to the current council session.
 * The table stays in its declared order, and printing order lives only in each column's Position,
 * so code that needs that order goes through ColonnesConseilsParPosition. The manager copies the
 * table into the transfer list and the chooser, then writes the user's changes back to it.
 * Preferences save and reload the same shared table. The registration at the end must run before
 * the session hook and the preferences owner are available.
 */
#include "councils/ui/WinImpConseilsListeSessionEtConseil.h"

#include "controls/lists/WinAffichage.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinAffParticipantConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "settings/ColonnesImpressionPreferences.h"
#include "model/records/Professeurs.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace win_imp_conseils_colonnes {

struct TDefaut {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
    const char* TitreCourt; // nullptr: the title
};
// The row order is a contract: a row's index is the column's index everywhere, including the
// ColonneConseil constants, and index + 1 is both its default position and its element number in
// the transfer list. Inserting a row shifts all three.
constexpr TDefaut Defauts[NombreColonnesConseils] = {
    {"ColListeConseilCouleur", 20, "FicImpConseilsListeSessionEtConseilCouleur", "WinColonCouleurCourt"},
    {"ColListeConseilClasse", 100, "WinConstClasse", "WinColonClasseCourt"},
    {"ColListeConseilEtat", 40, "WinColonEtatLong", "WinColonEtatCourt"},
    {"ColListeConseilDate", 80, "FicImpConseilsListeSessionEtConseilDate", nullptr},
    {"ColListeConseilHeure", 70, "FicImpConseilsListeSessionEtConseilHeure", nullptr},
    {"ColListeConseilDuree", 70, "FicImpConseilsListeSessionEtConseilDuree", nullptr},
    {"ColListeConseilCloture", 80, "FicListeSessionEtConseilTitreClotureDuConseil",
     "FicListeSessionEtConseilTitreClotureDuConseilCourt"},
    {"ColListeConseilPresident", 100, "FicImpConseilsListeSessionEtConseilPresident",
     "FicImpConseilsListeSessionEtConseilPresidentCourt"},
    {"ColListeConseilSalle", 100, "FicImpConseilsListeSessionEtConseilSalle", "WinColonSalleCourt"},
    {"ColListeConseilProfPrincipal", 100, "WinColonProfPrincipalLong", "WinColonProfPrincipalCourt"},
};

// Titles are translated here, so they keep the language in force when the table is built, whereas
// short titles are translated at drawing time.
std::vector<TInfosColonneConseil> Defaut()
{
    std::vector<TInfosColonneConseil> colonnes;
    for (size_t i = 0; i < NombreColonnesConseils; ++i)
        colonnes.push_back({Defauts[i].Nom, true, true,
                            octets::Utf8Prefix(TraduireCleDansPageDeCode(Defauts[i].Titre, 0), 20), int32_t(i + 1),
                            Defauts[i].Largeur});
    return colonnes;
}

// The columns in the order of their names (the stored order).
std::vector<const TInfosColonneConseil*> ParNom()
{
    std::vector<const TInfosColonneConseil*> v;
    for (const TInfosColonneConseil& c : ColonnesImpressionConseils())
        v.push_back(&c);
    // The pointers aim into the shared table, so sorting them leaves the table's own index order
    // untouched.
    std::sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return ComparerChainesSansCasse(a->Nom, b->Nom) < 0; });
    return v;
}

// Transfer elements count from 1, so element 3 is index 2. Element 0 or one past the end gives
// nullptr. The pointer must not be kept across InitialiserColonnesConseils, which replaces the
// vector's contents.
TInfosColonneConseil* Element(uint32_t element)
{
    auto& colonnes = ColonnesImpressionConseils();
    return element >= 1 && element <= colonnes.size() ? &colonnes[element - 1] : nullptr;
}

// The chooser's title cell: bold, the full title when it fits the cell less 10 pixels, else the short one.
void DessinerTitreChoix(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState)
{
    QPainter* p = l->Canvas();
    if (p == nullptr || ligne != 0)
        return;
    const std::string nom(l->NomColonneVisible(colonne + 1));
    const size_t i = IndiceColonneConseil(nom);
    // IndiceColonneConseil answers 0 for an unknown name, so without this comparison a foreign
    // column would be drawn with the first column's title.
    if (ColonnesImpressionConseils()[i].Nom != nom)
        return;
    p->save();
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    const std::string& titre = ColonnesImpressionConseils()[i].Titre;
    // The width is measured with the bold font set above, as bold text is usually wider. In a cell
    // 80 pixels wide, a title of 70 pixels is drawn in full and one of 71 gives way to the short
    // one.
    const QString texte = QString::fromStdString(
        QFontMetrics(f).horizontalAdvance(QString::fromStdString(titre)) <= rect.width() - 10
            ? titre
            : TraduireCle(CleTitreCourtColonneConseil(i)));
    p->drawText(rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, texte);
    p->restore();
}

} // namespace win_imp_conseils_colonnes
namespace wicc = win_imp_conseils_colonnes;

std::vector<TInfosColonneConseil>& ColonnesImpressionConseils()
{
    static std::vector<TInfosColonneConseil> colonnes = wicc::Defaut();
    return colonnes;
}

// Gives a translation key, not a text. The date column (index 3) has no short key and so gives its
// full title's key; an index out of range gives an empty string.
std::string CleTitreCourtColonneConseil(size_t indice)
{
    if (indice >= NombreColonnesConseils)
        return {};
    const wicc::TDefaut& d = wicc::Defauts[indice];
    return d.TitreCourt != nullptr ? d.TitreCourt : d.Titre;
}

int32_t LargeurParDefautColonneConseil(size_t indice)
{
    return indice < NombreColonnesConseils ? wicc::Defauts[indice].Largeur : 0;
}

// Resets everything in the table: order, widths, printed marks and availability.
void InitialiserColonnesConseils() { ColonnesImpressionConseils() = wicc::Defaut(); }

namespace win_imp_conseils_colonnes {
namespace {

// The state packs two bits: 1 for printed, 2 for available. A column both printed and available is
// stored as 3, and one marked printed but unavailable as 1.
TColonneImpressionPreferences Enregistrement(const TInfosColonneConseil& c)
{
    return {c.Nom, uint8_t((c.Imprimee ? 1 : 0) | (c.Disponible ? 2 : 0)), c.Titre, uint32_t(c.Position),
            uint32_t(c.Largeur)};
}

} // namespace
} // namespace win_imp_conseils_colonnes

std::array<uint8_t, TailleInfosColonneConseil> OctetsColonneConseil(const TInfosColonneConseil& c)
{
    return OctetsColonneImpressionPreferences(wicc::Enregistrement(c));
}

bool EcrireColonnesConseils(TBinaryFormatterWithSize& flux)
{
    std::vector<TColonneImpressionPreferences> enregistrements;
    for (const TInfosColonneConseil* c : wicc::ParNom())
        enregistrements.push_back(wicc::Enregistrement(*c));
    return EcrireColonnesImpressionPreferences(flux, enregistrements);
}

// Stored records are matched by name whatever their case, and unknown names are ignored. Only the
// printed mark and the position are taken back; title, width and availability keep their present
// values. The result tells whether the reading itself was complete, not whether the positions were
// usable.
bool LireColonnesConseils(TBinaryFormatterWithSize& flux)
{
    std::vector<TInfosColonneConseil>& colonnes = ColonnesImpressionConseils();
    const bool complet = LireColonnesImpressionPreferences(flux, [&colonnes](const TColonneImpressionPreferences& lue) {
        for (TInfosColonneConseil& c : colonnes)
            if (ComparerChainesSansCasse(c.Nom, lue.Nom) == 0) {
                c.Imprimee = (lue.Etat & 1) != 0;
                c.Position = int32_t(lue.Ordre);
            }
    });
    // The print walks the columns by position: 1 to 10 each once, else the default order.
    std::vector<bool> vues(NombreColonnesConseils + 1, false);
    bool valides = true;
    for (const TInfosColonneConseil& c : colonnes) {
        // The range is tested first because it guards the index into vues. Records for only some
        // columns can collide too: if Couleur alone is read back with position 2, Classe still
        // holds 2 by default and the whole order is rejected.
        if (c.Position < 1 || size_t(c.Position) > NombreColonnesConseils || vues[size_t(c.Position)])
            valides = false;
        else
            vues[size_t(c.Position)] = true;
    }
    // One bad position resets all of them, since a single repair could create another duplicate.
    // The printed marks just read are kept.
    if (!valides)
        for (size_t i = 0; i < colonnes.size(); ++i)
            colonnes[i].Position = int32_t(i + 1);
    return complet;
}

// The comparison respects case. An unknown name gives 0, which is also the first column's index,
// so a caller that must tell them apart compares the names afterwards.
size_t IndiceColonneConseil(const std::string& nom)
{
    const std::string coupe = nom.substr(0, 30);
    for (size_t i = 0; i < NombreColonnesConseils; ++i)
        if (coupe == wicc::Defauts[i].Nom)
            return i;
    return 0;
}

// Returns table indices, not positions: if Classe (index 1) is at position 1 and Couleur (index 0)
// at position 2, the result starts 1, 0. Equal positions keep the table order.
std::vector<size_t> ColonnesConseilsParPosition()
{
    const auto& colonnes = ColonnesImpressionConseils();
    std::vector<size_t> ordre;
    for (size_t i = 0; i < colonnes.size(); ++i)
        ordre.push_back(i);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t a, size_t b) { return colonnes[a].Position < colonnes[b].Position; });
    return ordre;
}

// Only availability changes. The printed mark and the position survive, so the colour column
// returns as it was when colour printing is chosen again.
void FixerNoirEtBlancColonnesConseils(bool noirEtBlanc)
{
    ColonnesImpressionConseils()[ColonneConseil::Couleur].Disponible = !noirEtBlanc;
}

// ---- The column manager ----

TGestionnaireListeConseilEtSession::TGestionnaireListeConseilEtSession(ITransfertColonnes& transfert,
                                                                       IChoixColonnes& choix, int32_t& tri,
                                                                       TRoutineDessinColonne titre)
    : FTransfert(transfert), FChoix(choix), FTri(tri), FTitre(titre ? std::move(titre) : wicc::DessinerTitreChoix)
{
    QuandAucuneColonne = [] {
        AfficherMessage(true, TraduireCle("WinImpContenuSelectionColonneObligatoire"),
                        TraduireCle("WinImpContenuSelectionOperationImpossible"), true, 0, BoutonsMessage::OK, 0);
    };
}

// Rebuilds both controls from the table, with the chooser hidden meanwhile. Columns are added by
// ascending position, so that when one is moved to position 3, those for 1 and 2 are already
// there.
void TGestionnaireListeConseilEtSession::Remplir()
{
    FChoix.Montrer(false);
    FChoix.SupprimerColonnes();
    FTransfert.PreparerListes();
    FTransfert.Vider();
    const auto& colonnes = ColonnesImpressionConseils();
    for (const size_t i : ColonnesConseilsParPosition()) {
        const TInfosColonneConseil& c = colonnes[i];
        // An unavailable column is left out of the transfer list but still added to the chooser,
        // forbidden and hidden, so its place in the order is kept.
        if (c.Disponible)
            FTransfert.Ajouter(uint32_t(i + 1), c.Imprimee);
        FChoix.AjouterColonne(c.Nom, c.Largeur, FTitre);
        FChoix.DeplacerColonne(c.Nom, c.Position);
        FChoix.AutoriserColonne(c.Nom, c.Disponible);
        FChoix.AfficherColonne(c.Nom, c.Imprimee && c.Disponible);
    }
    if (FChoix.NombreTris() >= 1) {
        // A sort index outside the table falls back to the class column for display; FTri itself
        // is not corrected here.
        const size_t tri = FTri >= 0 && size_t(FTri) < NombreColonnesConseils ? size_t(FTri) : ColonneConseil::Classe;
        FChoix.AffecterColonneDeTri(1, colonnes[tri].Nom);
        FChoix.LibelleTri(1, TraduireCle("WinConstTri1"));
    }
    FChoix.Montrer(true);
    FTransfert.Actualiser();
}

void TGestionnaireListeConseilEtSession::RemplirTransfert()
{
    FTransfert.Vider();
    const auto& colonnes = ColonnesImpressionConseils();
    for (const size_t i : ColonnesConseilsParPosition())
        if (colonnes[i].Disponible)
            FTransfert.Ajouter(uint32_t(i + 1), colonnes[i].Imprimee);
    FTransfert.Actualiser();
}

// Copies positions and widths from the chooser back into the table, for instance after columns
// were dragged or resized there. The chooser's columns count from 1, and names the table does not
// know are skipped.
void TGestionnaireListeConseilEtSession::ActualiserPointeurInfosColonne()
{
    auto& colonnes = ColonnesImpressionConseils();
    for (int32_t n = 1; n <= FChoix.NombreColonnes(); ++n) {
        const std::string nom = FChoix.NomColonne(n);
        TInfosColonneConseil& c = colonnes[IndiceColonneConseil(nom)];
        if (c.Nom != nom)
            continue;
        c.Position = FChoix.PositionColonne(n);
        c.Largeur = FChoix.LargeurColonne(n);
    }
}

// Only the first sort criterion matters here; an empty column name leaves the previous sort in
// place.
void TGestionnaireListeConseilEtSession::TrierColonnes(TypeTrisChanges tris)
{
    if (!tris.Contient(1))
        return;
    const std::string nom = FChoix.ColonneDeTri(1);
    if (!nom.empty())
        FTri = int32_t(IndiceColonneConseil(nom));
}

// Only the positions already held by printed columns are dealt out again, so the others stay put
// and no duplicate appears. If the transfer shows Date, Classe, Etat holding 4, 2, 3, the sorted
// positions 2, 3, 4 make Date 2, Classe 3 and Etat 4.
void TGestionnaireListeConseilEtSession::Renumeroter()
{
    // The positions the printed columns hold, given again in the transfer's order.
    std::vector<TInfosColonneConseil*> imprimees;
    std::vector<int32_t> positions;
    for (const uint32_t e : FTransfert.Imprimees())
        if (TInfosColonneConseil* c = wicc::Element(e)) {
            imprimees.push_back(c);
            positions.push_back(c->Position);
        }
    std::sort(positions.begin(), positions.end());
    for (size_t i = 0; i < imprimees.size(); ++i)
        imprimees[i]->Position = positions[i];
}

// The transfer moved the column already: the printed columns take their positions in its order, whichever two
// changed places (and from whatever order the table held them in).
void TGestionnaireListeConseilEtSession::ClickBoutonBas(uint32_t, uint32_t) { Renumeroter(); }

void TGestionnaireListeConseilEtSession::ClickBoutonHaut(uint32_t, uint32_t) { Renumeroter(); }

// Brings the table and the chooser in line with the transfer's two lists. Unavailable columns are
// in neither list, so their printed mark is not touched.
void TGestionnaireListeConseilEtSession::ListeChange()
{
    FChoix.Montrer(false);
    const std::vector<uint32_t> imprimees = FTransfert.Imprimees();
    // With nothing left to print, the table is not changed. RemplirTransfert below then reloads
    // the transfer from it, which puts back the previous printed columns.
    if (imprimees.empty()) {
        if (QuandAucuneColonne)
            QuandAucuneColonne();
    } else {
        for (const uint32_t e : FTransfert.Disponibles())
            if (TInfosColonneConseil* c = wicc::Element(e)) {
                c->Imprimee = false;
                FChoix.AfficherColonne(c->Nom, false);
            }
        for (const uint32_t e : imprimees)
            if (TInfosColonneConseil* c = wicc::Element(e)) {
                c->Imprimee = true;
                FChoix.AfficherColonne(c->Nom, true);
                FChoix.DeplacerColonne(c->Nom, c->Position);
            }
    }
    RemplirTransfert();
    FChoix.Montrer(true);
}

namespace win_imp_conseils {

namespace GP = GenreParticipantConseil;
constexpr uint8_t GenreSelectionParticipantsImp = 16;

// Goes from the course to its council and returns a copy of the record, so callers hold no pointer
// into the table.
TConseilDeClasse ValeursConseilDuCours(uint32_t cours)
{
    return cadre::SurArticle(TableConseilDeClasse, ConseilDeCours(cours), TConseilDeClasse{},
                             [](void* a) { return *static_cast<const TConseilDeClasse*>(a); });
}

// Read anew at each call: the session, its councils and its participants change under an open print window.
class TSessionConseilImpCourante final : public ISessionConseilImp {
public:
    uint32_t Numero() const override { return SessionConseilCourante(); }
    double DateDebut() const override { return ValeursSessionConseil(Numero()).DateDebut; }
    double DateFin() const override { return ValeursSessionConseil(Numero()).DateFin; }
    uint32_t PlacesParJour() const override
    {
        // A negative duration is raised to 0 before the conversion; -1 would otherwise become
        // 4294967295 places.
        return uint32_t(std::max<int32_t>(ValeursSessionConseil(Numero()).DureeParJour, 0));
    }
    // The text is read from the current row, so the search has to succeed first. Genre 0 asks for
    // the start of the place and any other value for its end; a place not found gives an empty
    // text.
    std::string LibelleHoraire(int32_t genre, uint32_t place) const override
    {
        XiPositionGuard garde(cadre::Handle(TableHoraireSession));
        return ChercherHoraireSession(Numero(), int32_t(place), genre == 0 ? PositionPlage::Debut : PositionPlage::Fin)
                   ? TexteHoraireSessionCourant()
                   : std::string();
    }
    void ParcourirConseils(const TRoutineConseil& routine) override
    {
        const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
        // The routine stops the walk by returning true. Each council is passed as its course, with
        // all weeks.
        for (const uint32_t conseil : ConseilsDeSession(Numero()))
            if (routine(CoursDeConseil(conseil), toutes))
                return;
    }
    void ParcourirConseilsDuParticipant(uint32_t participant, const TRoutineConseil& routine) override
    {
        uint8_t genre = 0;
        uint32_t numero = 0;
        DecoderParticipant(participant, genre, numero);
        const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
        ParcourirCoursDuParticipantDansSession(Numero(), genre, numero,
                                               [&](uint32_t cours) { return routine(cours, toutes); });
    }
    TColor CouleurConseil(uint32_t cours) const override
    {
        return TColor(ValeursConseilDuCours(cours).CouleurConseil);
    }
    double DateClotureNotation(uint32_t cours) const override { return ValeursConseilDuCours(cours).ClotureNotes; }
    bool President(uint32_t cours, std::string& civilite, std::string& nom) const override
    {
        // The president is resolved like any other participant, so a course whose president number
        // is 0 gives false and two empty texts.
        return Participant(CoderParticipant(GP::President, ValeursCours(cours).PresidentConseil), civilite, nom);
    }
    std::string Nom() const override { return LibelleSessionConseil(Numero()); }
    bool Participant(uint32_t participant, std::string& civilite, std::string& nom) const override
    {
        // Both texts are cleared before any test, so a false result never leaves the previous
        // participant's name in them.
        civilite.clear();
        nom.clear();
        uint8_t genre = 0;
        uint32_t numero = 0;
        DecoderParticipant(participant, genre, numero);
        if (numero == 0 || !ExisteParticipant(genre, numero))
            return false;
        if (genre == GP::Professeur) {
            nom = NomCompletProfesseur(numero, 2);
            civilite = LibelleCiviliteProfesseur(numero);
            return true;
        }
        const cadre::Table* table = TableDeGenreParticipant(genre);
        if (table == nullptr)
            return false;
        // The name and the title are read from the current record, which LireParticipant must have
        // set. Teachers returned above without needing this.
        XiPositionGuard garde(cadre::Handle(*table));
        if (!LireParticipant(genre, numero))
            return false;
        nom = NomParticipantCourant(genre);
        civilite = CiviliteParticipantCourant(genre);
        return true;
    }
    uint32_t SessionDuParticipant(uint32_t participant) const override
    {
        uint8_t genre = 0;
        uint32_t numero = 0;
        DecoderParticipant(participant, genre, numero);
        const uint32_t session = Numero();
        // The routine returns true at once, so the walk ends at the first course found: one
        // council is enough to place the participant in the session.
        return ParcourirCoursDuParticipantDansSession(session, genre, numero, [](uint32_t) { return true; }) ? session : 0;
    }
    // Scope 0 keeps only the selected participants, any other value gives them all. Filtering the
    // session's list, rather than returning the selection, drops selected codes that are not in
    // the session; an empty selection gives an empty list.
    std::vector<uint32_t> Participants(uint8_t portee) const override
    {
        std::vector<uint32_t> tous = ParticipantsCodesDeSession(Numero());
        if (portee != 0)
            return tous;
        // The selection of the participants' list, in the list's name order.
        const TListeCardinaux& selection = InfosGenre(GenreSelectionParticipantsImp).Selection;
        const std::vector<uint32_t> choisis(selection.Elements, selection.Elements + selection.Nombre);
        std::erase_if(tous, [&](uint32_t p) { return std::find(choisis.begin(), choisis.end(), p) == choisis.end(); });
        return tous;
    }
};

TSessionConseilImpCourante& SessionImp()
{
    static TSessionConseilImpCourante session;
    return session;
}

} // namespace win_imp_conseils

// Returns nullptr when no session is current or when its record no longer exists. Otherwise it is
// one shared static object, which the caller must not delete and which follows the current session
// if that changes later.
ISessionConseilImp* SessionConseilImpCourante()
{
    const uint32_t session = SessionConseilCourante();
    return session != 0 && ExisteSessionConseil(session) ? &win_imp_conseils::SessionImp() : nullptr;
}

void InscrireWinImpConseilsListeSessionEtConseil()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesConseilsImp().SessionCourante = SessionConseilImpCourante;
    InitialiserColonnesConseils();
    // The three routines read, write and reset the columns; the reset ignores its argument and
    // restores the defaults in both cases.
    InscrireProprietairePreferences(ItemPreferences::ImpressionListeConseils,
                                    {[](TBinaryFormatterWithSize& flux) { return LireColonnesConseils(flux); },
                                     [](TBinaryFormatterWithSize& flux) { return EcrireColonnesConseils(flux); },
                                     [](bool) { InitialiserColonnesConseils(); }});
}
