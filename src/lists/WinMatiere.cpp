/*
 * Serves the list of subjects: it counts and finds rows, supplies cell texts, and runs the
 * extraction, search, deletion and colour commands. Rows follow an index that puts the extracted
 * subjects first, so a row number is also a position in that index. The functions share the
 * table's one work record, which is both the record last read and the key of a search, so those
 * that overwrite it hold a position guard. Selection, reselection and the family text come through
 * hooks that are tested before use. Extraction and deletion read the selection, change the
 * records, hand a selection back, then refresh the displays.
 */
#include "lists/WinMatiere.h"

#include "lists/LignesListe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/Familles.h"
#include "model/records/WinMatiere.h"
#include "settings/GenresFamilles.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace liste_matieres {

// Stands for a rank after every other. Its negation, -2147483647, still fits in int32_t and serves
// as the lowest sort value.
constexpr int32_t PlusGrand = std::numeric_limits<int32_t>::max();
// Index numbers belong to a table: the two 3s are different indexes, one of the subjects and one
// of the families.
constexpr int32_t IndexLibelleMatieres = 3, IndexCodeMatieres = 4, IndexNomFamilles = 3;

// The pointer is both the record's buffer and the handle given to the Xi calls. It can be null, so
// functions that use it directly test it first.
TMatiere* Mat() { return cadre::Article<TMatiere>(TableMatiere); }

// The subjects selected in the list window, from a list made empty.
void LireSelectionMat(TListeCardinaux& selection)
{
    // Without the hook the list stays empty, so callers see an empty selection. The caller frees
    // the list with LibererListeCardinaux.
    InitialiserListeCardinaux(selection);
    if (const auto& s = CrochetsDeLaListeMatieres().Selection)
        s(selection);
}

// The position of the work record's key in an index of a table, MAX when every key is before it.
int32_t PositionCherchee(void* h, int32_t index)
{
    const uint32_t position = XiChercher(h, index);
    // XiResultat describes the latest Xi call, so it has to be read before any other call on a
    // table.
    return XiResultat == 0 ? PlusGrand : static_cast<int32_t>(position);
}

void ActualiserAffichagesMatieres() { ActualiserAffichagesListes(1); }

int32_t Demander(const std::string& texte, int32_t boutons, int32_t genre)
{
    return AfficherMessage(true, texte, "", true, 0, boutons, genre);
}

std::string Cle(const char* cle) { return TraduireCle(cle); }

// ---- The subject columns ---------------------------------------------------------------------------------

constexpr uint32_t GrisParDefaut = 0xC0C0C0;

// Both an absent discipline (0) and the unlabelled record give an empty cell rather than a
// placeholder name.
std::string TexteDiscipline()
{
    const auto d = Mat()->Discipline;
    return d == 0 || d == cadre::SansLibelle(TableDiscipline) ? std::string() : NomDiscipline(d, " ");
}

std::string TexteEffectifParGroupe()
{
    const auto n = Mat()->EffectifParGroupe;
    return n == 0 ? "-" : std::to_string(n);
}

// The hook receives the number of the current subject, so the record must have been read before.
// With no hook the cell is empty.
std::string TexteSousFamille()
{
    const auto& f = CrochetsDeLaListeMatieres().SousFamille;
    return f ? f(XiNumeroCourant(Mat())) : std::string();
}

// The rows of the subject columns, in the order of their stored names.
std::vector<TColonneMatiere> ConstruireColonnesMatieres()
{
#define Tige(t) VOK_TITRES_TIGE(t)
    constexpr TLargeursColonne Commune = LargeursColonneCommunes;
    using C = TColonneMatiere;
    // The texts and tests take no argument and read the current subject, which is why the model
    // calls them through SurArticleLu. A null text gives an empty cell, and a null test means the
    // column is never reported as not filled in.
    return {
        C{{"ColMatiereBidon", {}, LargeursColonneBidon, 42, false}, nullptr, nullptr, nullptr},
        C{{"ColMatiereCouleur", Tige("Couleur"), Commune, 30, true}, "FicListeMatiereHintCouleur", nullptr,
          [] { return Mat()->CouleurMatiere == GrisParDefaut; }},
        C{{"ColMatiereCode", Tige("Code"), Commune, 96, true}, "FicListeMatiereHintCode", CodeMatiereCourante,
          nullptr},
        C{{"ColMatiereLibelle", Tige("Libelle"), LargeursColonne(115, 190, 190, 250, 250, 250, 300, 248), 140, true},
          "FicListeMatiereHintLibelle", LibelleMatiereCourante, nullptr},
        C{{"ColMatiereDiscipline", Tige("Discipline"), Commune, 96, true}, "FicListeMatiereHintDiscipline",
          TexteDiscipline, [] { return Mat()->Discipline < 2; }},
        C{{"ColMatiereEffectifParGroupe", Tige("EffectifParGroupe"), Commune, 30, true},
          "FicListeMatiereHintEffectifParGroupe", TexteEffectifParGroupe, nullptr},
        C{{"ColMatiereFamille", Tige("Famille"), Commune, 96, false}, "FicListeMatiereHintFamille", TexteSousFamille,
          [] {
              // With no hook the answer is false: the cell is empty but is not reported as missing
              // a value.
              const auto& f = CrochetsDeLaListeMatieres().SousFamille;
              return f && f(XiNumeroCourant(Mat())).empty();
          }},
    };
#undef Tige
}


} // namespace liste_matieres

using namespace liste_matieres;

CrochetsListeMatieres& CrochetsDeLaListeMatieres()
{
    // Built at the first call, so another unit can set its hooks whatever the initialisation
    // order.
    static CrochetsListeMatieres crochets;
    return crochets;
}

// Counts without a loop, by searching for the place where the subjects not extracted begin. With 5
// extracted out of 8, the search lands on position 6 and the result is 5.
uint32_t NombreMatieresExtraites()
{
    TMatiere* h = Mat();
    if (h == nullptr)
        return 0;
    XiPositionGuard garde(h);
    std::memset(h, 0, sizeof *h);
    h->EstExtraite = 0;
    // The lowest sort value makes the key come before every subject that is not extracted; a
    // higher one could land among them and count too many.
    h->ValeurTriMatiere = -PlusGrand;
    const uint32_t position = XiChercher(h, IndexMatieresExtraites);
    // Nothing at or after the key means that no subject is outside the extraction, so the whole
    // table counts; an empty table gives 0.
    if (XiResultat == 0)
        return XiNombreArticles(h);
    return position - 1;
}

uint32_t MatiereALaLigne(uint32_t ligne)
{
    TMatiere* h = Mat();
    // Rows start at 1. Beyond the last extracted subject the index goes on with the others, so the
    // bound keeps them out of the list: with 5 extracted, row 6 gives 0.
    if (h == nullptr || ligne == 0 || ligne > NombreMatieresExtraites())
        return 0;
    return XiArticleALaPosition(h, ligne, IndexMatieresExtraites);
}

uint32_t LigneDeMatiere(uint32_t matiere)
{
    TMatiere* h = Mat();
    // A subject outside the extraction also has a position in this index, but past the last row;
    // it gets 0, meaning no row.
    if (h == nullptr || !MatiereExtraite(matiere))
        return 0;
    return XiPositionDeArticle(h, matiere, IndexMatieresExtraites);
}

void ExtraireMatieres(uint8_t mode)
{
    TMatiere* h = Mat();
    if (h == nullptr)
        return;
    TListeCardinaux selection;
    LireSelectionMat(selection);
    TrierListeCardinaux(selection);
    // The test and the setter both work on the current subject, so they depend on the record that
    // ExtraireSelonLeMode has made current.
    ExtraireSelonLeMode(h, mode, selection, [h] { return h->EstExtraite != 0; }, ExtraireMatiereCourante);
    // The rows moved: the subject list selects the current selection again.
    if (const auto& r = CrochetsDeLaListeMatieres().Reselectionner)
        r(selection);
    LibererListeCardinaux(selection);
    ActualiserAffichagesMatieres();
}

// Search in two steps: the typed text becomes a position in the index of the sorted column, then
// that position is looked up as a sort value among the extracted subjects. Text landing at
// position 12 of the code index leads to the first extracted subject whose sort value is 12 or
// more.
int32_t ChercherMatiereTapee(std::string_view texte, int32_t premiereSelection)
{
    TMatiere* h = Mat();
    if (h == nullptr || NombreMatieresExtraites() == 0)
        return 0;
    // The key is written over the work record, so the current subject has to be put back on every
    // way out.
    XiPositionGuard garde(h);
    int32_t cle = 0;
    switch (EtatTriListes().TriMatieresCourant) {
    case 2:
        // Clearing the whole record keeps fields of the subject read before out of the search key.
        std::memset(h, 0, sizeof *h);
        cadre::PoserTexte(h, offsetof(TMatiere, Code), sizeof h->Code, texte);
        cle = PositionCherchee(h, IndexCodeMatieres);
        break;
    case 3:
        std::memset(h, 0, sizeof *h);
        cadre::PoserTexte(h, offsetof(TMatiere, Libelle), sizeof h->Libelle, texte);
        cle = PositionCherchee(h, IndexLibelleMatieres);
        break;
    case 6: {
        auto* f = cadre::Article<TFamille>(TableFamille);
        if (f == nullptr)
            return 0;
        // The family table is moved too and needs its own guard, released at the end of this case.
        XiPositionGuard gardeFamilles(f);
        std::memset(f, 0, sizeof *f);
        // The kind is set along with the name, so that the search aims at the families of
        // subjects.
        f->GenreFamille = GenreFamille::Matiere;
        cadre::PoserTexte(f, offsetof(TFamille, Nom), sizeof f->Nom, texte);
        cle = PositionCherchee(f, IndexNomFamilles);
        break;
    }
    // The other sorts have no text to search: the first selected row is kept, and a negative one
    // becomes 0.
    default: return premiereSelection > 0 ? premiereSelection : 0;
    }
    std::memset(h, 0, sizeof *h);
    h->EstExtraite = 1;
    h->ValeurTriMatiere = cle;
    const uint32_t position = XiChercher(h, IndexMatieresExtraites);
    return static_cast<int32_t>(position);
}

// Deletes in three stages: sort the selection by use, ask once or twice, then delete and reselect
// what is left. Subjects used in courses are never deleted here; those used elsewhere need a
// second yes.
void SupprimerMatieresSelectionnees()
{
    TMatiere* h = Mat();
    if (h == nullptr)
        return;
    TListeCardinaux selection;
    LireSelectionMat(selection);
    // Each subject sorted by its uses.
    std::vector<uint32_t> libres, parCours, ailleurs;
    // These flags are gathered over all the subjects used elsewhere, so the second question lists
    // the kinds of use together and not subject by subject.
    bool mef = false, options = false, structures = false, services = false;
    {
        // The block ends the guard before the messages open, so the table is back on its former
        // record while the user answers.
        XiPositionGuard garde(h);
        for (uint32_t i = 0; i < selection.Nombre; ++i) {
            if (!XiLireArticle(h, selection.Elements[i]))
                continue;
            const uint32_t u = MatiereCouranteUtilisee(UtilisationsSuppressionMatiere);
            // Course use wins over the others: a value of 0x1210 goes to parCours alone and does
            // not raise the mef flag.
            if ((u & 0x1010) != 0)
                parCours.push_back(selection.Elements[i]);
            else if (u != 0) {
                // One subject can raise several flags: 0x8200 raises mef and services. A use
                // outside the four tested bits still asks for the second confirmation, but adds no
                // line to its text.
                ailleurs.push_back(selection.Elements[i]);
                mef = mef || (u & 0x200) != 0;
                options = options || (u & 0x100) != 0;
                structures = structures || (u & 0x20000) != 0;
                services = services || (u & 0x8000) != 0;
            } else
                libres.push_back(selection.Elements[i]);
        }
    }
    const size_t cours = parCours.size();
    // Every return from here on goes through this, otherwise the selection list would not be
    // freed.
    const auto fin = [&] { LibererListeCardinaux(selection); };
    // Nothing can be deleted, so a plain message replaces the question, and the selection and
    // displays are left as they are.
    if (cours > 0 && cours == selection.Nombre) {
        const std::string texte = cours == 1 ? Cle("FicMatieUtiliseeDansCours") + "\\crlf\\" +
                                                   Cle("FicMatiereElleNeSeraPasSuprimee")
                                             : Cle("FicMAtiereToutesLesMatieresSontUtilisees") + "\\crlf\\" +
                                                   Cle("FicMAtiereEllesNeSerontPasSuprimees");
        Demander(texte, BoutonsMessage::OK, 3);
        return fin();
    }
    std::string question;
    if (cours > 0)
        question = std::to_string(cours) + " " + Cle(cours == 1 ? "FicMatieMatiere" : "FicMatieMatieres") + " " +
                   Cle(cours == 1 ? "FicMatieUtiliseeNeSeraPasSupprimee" : "FicMatieUtiliseesNeSerontPasSupprimees") +
                   "\\crlf\\" + Cle("FicMatiereVVSupprimerAutres");
    else if (libres.empty() && ailleurs.empty())
        return fin();
    else
        question = Cle("FicMatieVoulezVousSupprimerSelection");
    if (Demander(question, BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return fin();
    // Stays false when no subject is used elsewhere; the free ones are then deleted on the first
    // yes alone.
    bool seconde = false;
    if (!ailleurs.empty()) {
        std::string texte = ailleurs.size() == 1
                                ? Cle("FicMatieUneMatiereEstUtilisee") + "\\crlf\\"
                                : std::to_string(ailleurs.size()) + " " + Cle("FicMatieXMatieresUtilisees") + "\\crlf\\";
        const auto usage = [&](bool present, const char* cle) {
            if (present)
                texte += "\t- " + Cle(cle) + "\\crlf\\";
        };
        usage(mef, "FicMatieLesMefs");
        usage(structures, "FicMatieStructuresPrv");
        usage(services, "FicMatieServicesPrv");
        usage(options, "FicMatieOptionsEleve");
        texte += Cle(ailleurs.size() == 1 ? "FicMatieVoulezVousLaSupprimer" : "FicMatieVoulezVousLesSupprimer");
        seconde = Demander(texte, BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui;
    }
    // Collects the subjects that stay, to be selected again once the rows have moved.
    TListeCardinaux restent;
    InitialiserListeCardinaux(restent);
    if (seconde || !libres.empty()) {
        XiPositionGuard garde(h);
        const auto dans = [](const std::vector<uint32_t>& v, uint32_t m) {
            return std::find(v.begin(), v.end(), m) != v.end();
        };
        for (uint32_t i = 0; i < selection.Nombre; ++i) {
            const uint32_t m = selection.Elements[i];
            // The deletion acts on the current subject, so each one is read again. One that can no
            // longer be read is dropped from the new selection.
            if (!XiLireArticle(h, m))
                continue;
            // With 4 used in a course, 7 used elsewhere and 9 free, a second no deletes 9 and
            // keeps 4 and 7; a second yes deletes 7 and 9 and keeps 4.
            const bool supprimer = !dans(parCours, m) && (seconde || dans(libres, m));
            // The deletion is attempted only when allowed, and a subject whose deletion returns
            // false stays selected.
            if (!supprimer || !SupprimerMatiereCourante(false))
                AjouterDansListeTrieeSansDoublon(m, restent);
        }
    } else
        CopierListeCardinaux(selection, restent);
    if (const auto& r = CrochetsDeLaListeMatieres().Reselectionner)
        r(restent);
    LibererListeCardinaux(restent);
    fin();
    ActualiserAffichagesMatieres();
}

const std::vector<TColonneMatiere>& ColonnesMatieres()
{
    static const std::vector<TColonneMatiere> table = ConstruireColonnesMatieres();
    return table;
}

// An unknown column or one without a text gives an empty string before any record is read.
std::string TModeleLignesMatieres::Texte(uint32_t matiere, uint8_t colonne) const
{
    const TColonneMatiere* c = Colonne(colonne);
    if (c == nullptr || c->Texte == nullptr)
        return {};
    return SurArticleLu(Mat(), matiere, std::string(), c->Texte);
}

bool TModeleLignesMatieres::NonRenseignee(uint32_t matiere, uint8_t colonne) const
{
    const TColonneMatiere* c = Colonne(colonne);
    if (c == nullptr || c->NonRenseignee == nullptr)
        return false;
    return SurArticleLu(Mat(), matiere, false, c->NonRenseignee);
}

uint32_t TModeleLignesMatieres::Couleur(uint32_t matiere) const
{
    return SurArticleLu(Mat(), matiere, uint32_t(0), [] { return uint32_t(Mat()->CouleurMatiere); });
}

uint32_t MatiereCourante() { return NumeroCourantDe(cadre::Handle(TableMatiere)); }

bool RendreMatiereCourante(uint32_t matiere) { return RendreCourantDe(cadre::Handle(TableMatiere), matiere); }

// On success the table stays on the subject found. On failure, or for 0, it goes back to the
// record it was on, so a caller can try a number without losing its place.
bool LocaliserMatiere(uint32_t matiere)
{
    void* h = cadre::Handle(TableMatiere);
    if (h == nullptr)
        return false;
    const uint32_t precedente = XiNumeroCourant(h);
    if (matiere != 0 && XiLireArticle(h, matiere))
        return true;
    XiRevenir(h, precedente);
    return false;
}

bool RendrePremiereMatiereCourante()
{
    void* h = cadre::Handle(TableMatiere);
    return h != nullptr && XiPremier(h, 0);
}

bool RendreMatiereSuivanteCourante()
{
    void* h = cadre::Handle(TableMatiere);
    return h != nullptr && XiSuivant(h, IndexMatieresExtraites);
}

void EmpilerPositionMatieres() { EmpilerPositions({cadre::Handle(TableMatiere)}); }

void DepilerPositionMatieres() { DepilerPositions({cadre::Handle(TableMatiere)}); }

void AppliquerCouleurAuxMatieres(const TListeCardinaux& matieres, uint32_t couleur)
{
    void* h = cadre::Handle(TableMatiere);
    if (h == nullptr)
        return;
    // Each subject read becomes the current one; the guard puts back the caller's position after
    // the last. Numbers that cannot be read are skipped.
    XiPositionGuard garde(h);
    for (uint32_t i = 0; i < matieres.Nombre; ++i)
        if (XiLireArticle(h, matieres.Elements[i]))
            ModifierCouleurMatiereCourante(couleur);
}

const TModeleLignesMatieres& ModeleLignesMatieres() { return ModeleUniqueDuGenre<TModeleLignesMatieres>(); }

void InscrireWinMatiere()
{
    VOK_UNITE_INSCRITE();
    // This first call to ColonnesMatieres may build the table; being static, it outlives the
    // registration.
    InscrireTableColonnesDuGenre(GenreListeColonnes::Matieres, ColonnesMatieres());
}
