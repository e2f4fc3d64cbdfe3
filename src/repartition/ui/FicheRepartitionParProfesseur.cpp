/*
 * Backs the repartition tab where selected teachers' subjects, levels and incompatible colleagues
 * are shown and edited, beside the list of services to allocate. The selected teacher numbers feed
 * free functions that merge the relation records into rows; the display keeps those rows, draws
 * them, and passes clicks to edit functions that change the records and mark the base as modified.
 * After an edit the rows are rebuilt from the base. Entrer must come before any reading of the
 * selection, and Sortir keeps that selection before releasing the teacher list. Layout and column
 * widths are computed by functions that touch no control.
 */
#include "repartition/ui/FicheRepartitionParProfesseur.h"

#include "controls/base/CreationControles.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "forecast/ui/ControlesPrevision.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffMatiere.h"
#include "lists/ui/WinAffProfesseur.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/DeductionRelationsProfesseurs.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/ListeServicesRepartition.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace fiche_repartition_par_professeur {

// The display most recently built. The constructor sets it and the destructor clears it if it
// still points there; as a QPointer it also falls to null by itself when the widget is destroyed.
QPointer<TFicheRepartitionParProfesseur> Instance;
// Set with FEntree in Entrer and cleared with it in Sortir, so that FenetreRepartitionActive can
// answer without reaching the display. The destructor clears it too when the display goes while
// still entered.
bool Active = false;
// The teacher list's sort column, kept across displays.
uint8_t ColonneTriProfesseurs = 0;
// The teachers selected when the display was left.
std::vector<uint32_t> SelectionRetenue;

constexpr uint8_t GenreProfesseurs = 2;
// These names do three jobs: they select the widths in ColonnesRepartitionParProfesseur, complete
// the lists' object names and tell the shared drawing, add and delete code which list it works
// for. That code tests for subjects, then levels, and takes any other name as the colleagues.
constexpr const char* ListeMat = "matieres";
constexpr const char* ListeNiv = "niveaux";
constexpr const char* ListeCol = "collegues";

// Index 3 of the teachers and of the subjects: their alphabetical order.
constexpr int32_t IndexAlphabetique = 3;

// Gives each record its rank in the alphabetical index, by record number. Ranks start at 1 because
// the counter is raised before it is stored, which leaves 0 free for callers to mean a record the
// index does not hold.
std::unordered_map<uint32_t, uint32_t> Positions(const cadre::Table& table)
{
    std::unordered_map<uint32_t, uint32_t> positions;
    uint32_t p = 0;
    for (uint32_t n : cadre::NumerosDansIndex(table, IndexAlphabetique))
        positions.emplace(n, ++p);
    return positions;
}

// Gate of the edit functions: without a selected teacher, or in consultation mode, they return
// false before asking or changing anything.
bool Modifiable(const std::vector<uint32_t>& professeurs)
{
    return !professeurs.empty() && !ModeConsultation();
}

// Asks a yes or no question. Closing the message in any other way than by Yes counts as a refusal.
bool Oui(const std::string& texte)
{
    return AfficherMessage(true, texte, "", 0, BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true) ==
           ResultatMessage::Oui;
}

std::string Cle(const char* cle) { return TraduireCle(cle); }

// When one of the teachers is the allocated teacher of a head service with the subject (level), the question
// (designation for one or several, then `suite`); true to go on.
bool ConfirmerSiAffecte(const std::vector<uint32_t>& professeurs, const std::function<bool()>& test, const char* un,
                        const char* plusieurs, const std::string& suite)
{
    // The loop below moves the program's current teacher, which `test` reads, so the one found on
    // entry is put back before the question is shown.
    const uint32_t courant = ProfesseurCourant();
    size_t combien = 0;
    // A teacher who cannot be made current is not counted, because `test` would then answer for
    // the teacher before him.
    for (uint32_t p : professeurs)
        if (RendreProfesseurCourant(p) && test())
            ++combien;
    RendreProfesseurCourant(courant);
    // With no teacher concerned the answer is true and no message appears. One teacher gives the
    // singular wording `un`, two or more give `plusieurs`.
    return combien == 0 ||
           Oui(Cle(combien == 1 ? un : plusieurs) + suite + "\r\n" + Cle("FicAffRepartitionParProfesseurConfirmerSuppression"));
}

// The change made on the record that `chercher` makes current for each teacher; the base marked when one was.
bool ChangerRelations(const std::vector<uint32_t>& professeurs, const std::function<bool(uint32_t)>& chercher,
                      const std::function<bool()>& changer)
{
    bool fait = false;
    // `changer` stands before `|| fait` on purpose: the other way round, the first success would
    // short-circuit the call and the remaining teachers would keep their old value. Teachers for
    // whom `chercher` finds no record are passed over.
    for (uint32_t p : professeurs)
        if (chercher(p))
            fait = changer() || fait;
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

// True for an application font of exactly 12 points. A font sized in pixels reports -1 and so
// counts as the normal one.
bool GrandePolice() { return QGuiApplication::font().pointSize() == 12; }

// The rectangle the choosers of the left half open beside.
QRect RectangleChoix()
{
    // Without a primary screen a size of 1280 by 1024 is assumed, which puts the corner at 426,
    // 682: a third of the width, and two thirds of the height with the division done first (1024 /
    // 3 = 341, then doubled).
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize s = ecran != nullptr ? ecran->size() : QSize(1280, 1024);
    return QRect(s.width() / 3, s.height() / 3 * 2, 110, 300);
}

} // namespace fiche_repartition_par_professeur
namespace frpp = fiche_repartition_par_professeur;

// ---- Characteristics ----------------------------------------------------------------------------------------

std::vector<TLigneMatiereRepartition> MatieresDesProfesseurs(const std::vector<uint32_t>& professeurs)
{
    // Merges the subjects of the teachers into one row per subject. The map is keyed by
    // alphabetical position, so walking it at the end already gives the display order; position 0,
    // for a subject outside the index, comes first.
    const auto positions = frpp::Positions(TableMatiere);
    std::map<uint32_t, TLigneMatiereRepartition> lignes;
    for (uint32_t p : professeurs)
        ParcourirMatieresDeProfesseur(p, [&] {
            const TRelationProfMatiere* r = RelationProfMatiereCourante();
            const auto it = positions.find(r->Matiere);
            const uint32_t position = it != positions.end() ? it->second : 0;
            const bool principale = r->MatierePrincipale != 0;
            auto [l, nouvelle] = lignes.try_emplace(position);
            // The first teacher met with the subject sets its importance and a count of 1; the
            // following ones raise the count and can turn the importance to Mixte.
            if (nouvelle) {
                l->second = {position, r->Matiere, 1,
                             principale ? ImportanceMatiere::Principale : ImportanceMatiere::Optionnelle};
            } else {
                ++l->second.NombreProfesseurs;
                // Mixte is final. With a main then an optional teacher, false differs from true
                // and the row becomes Mixte; a third main teacher compares true with false and
                // sets Mixte again, while a third optional one compares false with false and
                // leaves it.
                if (principale != (l->second.Importance == ImportanceMatiere::Principale))
                    l->second.Importance = ImportanceMatiere::Mixte;
            }
            return false;
        });
    std::vector<TLigneMatiereRepartition> v;
    for (const auto& [position, l] : lignes)
        v.push_back(l);
    return v;
}

// Merges the levels of the teachers into one row per level, then sorts the rows by priority. A
// value the teachers do not share is replaced by 0, which TexteCaracteristique shows as a blank
// priority or as a dash for the class maximum.
std::vector<TLigneNiveauRepartition> NiveauxDesProfesseurs(const std::vector<uint32_t>& professeurs)
{
    std::map<uint32_t, TLigneNiveauRepartition> lignes;
    for (uint32_t p : professeurs)
        ParcourirNiveauxDeProfesseur(p, [&] {
            const TRelationProfNiveau* r = RelationProfNiveauCourante();
            if (r->Niveau == 0)
                return false;
            auto [l, nouvelle] = lignes.try_emplace(r->Niveau);
            if (nouvelle) {
                l->second = {r->Ordre, r->Niveau, 1, r->NombreMaxClasses};
            } else {
                // Once at 0 the priority stays there. Priorities 1 and 2 give 0; a third teacher
                // with 1 differs from 0 and sets 0 again, and one with 0 changes nothing. The
                // class maximum below follows the same rule.
                if (l->second.Ordre != r->Ordre)
                    l->second.Ordre = 0;
                if (l->second.NombreMaxClasses != r->NombreMaxClasses)
                    l->second.NombreMaxClasses = 0;
                ++l->second.NombreProfesseurs;
            }
            return false;
        });
    std::vector<TLigneNiveauRepartition> v;
    for (const auto& [niveau, l] : lignes)
        v.push_back(l);
    // The map was ordered by level number, which now serves to separate equal priorities. Rows at
    // priority 0, among them those whose teachers disagree, come before priority 1.
    std::stable_sort(v.begin(), v.end(), [](const TLigneNiveauRepartition& a, const TLigneNiveauRepartition& b) {
        return a.Ordre != b.Ordre ? a.Ordre < b.Ordre : a.Niveau < b.Niveau;
    });
    return v;
}

// Merges the incompatible colleagues of the teachers into one row per colleague, in alphabetical
// order through the same position key as the subjects.
std::vector<TLigneCollegueRepartition> ColleguesDesProfesseurs(const std::vector<uint32_t>& professeurs)
{
    const auto positions = frpp::Positions(TableProfesseur);
    // The walk hands over each colleague by making him the current teacher, so the teacher current
    // on entry is kept here and put back after the loop.
    const uint32_t courant = ProfesseurCourant();
    std::map<uint32_t, TLigneCollegueRepartition> lignes;
    for (uint32_t p : professeurs)
        ParcourirProfsIncompatiblesDuProfesseur(
            p,
            [&] {
                const uint32_t collegue = ProfesseurCourant();
                const auto it = positions.find(collegue);
                const uint32_t position = it != positions.end() ? it->second : 0;
                // The row is created with a count of 0 and the line below raises it whether the
                // row is new or not, so a first meeting gives 1.
                auto [l, nouvelle] = lignes.try_emplace(position, TLigneCollegueRepartition{position, collegue, 0});
                ++l->second.NombreProfesseurs;
                return false;
            },
            true);
    RendreProfesseurCourant(courant);
    std::vector<TLigneCollegueRepartition> v;
    for (const auto& [position, l] : lignes)
        v.push_back(l);
    return v;
}

// ---- Edits --------------------------------------------------------------------------------------------------

bool BasculerImportanceMatiere(const std::vector<uint32_t>& professeurs, uint32_t matiere)
{
    // Inverts the importance of a subject for the whole group and returns whether a record was
    // changed.
    if (!frpp::Modifiable(professeurs))
        return false;
    // The direction comes from the first teacher who has the subject, then holds for all of them,
    // so a mixed group ends up uniform. If the first has it as main and the second as optional,
    // the new value is false and both become optional. It stays empty when none of them has the
    // subject.
    std::optional<bool> nouvelle;
    for (uint32_t p : professeurs)
        if (ChercherRelationProfMatiere(matiere, p)) {
            nouvelle = RelationProfMatiereCourante()->MatierePrincipale == 0;
            break;
        }
    if (!nouvelle)
        return false;
    // The value is fixed before this pass. Inverting record by record would swap a mixed group's
    // values and leave it mixed.
    return frpp::ChangerRelations(
        professeurs, [matiere](uint32_t p) { return ChercherRelationProfMatiere(matiere, p); },
        [&] { return ModifierMatierePrincipaleRelationProfMatiere(*nouvelle); });
}

// Gives each subject to each teacher and returns whether at least one pair was new. The base is
// marked once, after the loops.
bool AjouterMatieresAuxProfesseurs(const std::vector<uint32_t>& professeurs, const std::vector<uint32_t>& matieres)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    bool fait = false;
    // The added relation is searched for so that it is the current record when its importance is
    // set. Mind the argument order: adding takes the teacher then the subject, searching takes the
    // subject then the teacher.
    for (uint32_t m : matieres)
        for (uint32_t p : professeurs)
            // A pair already there is refused without a word; a new one is a main subject.
            if (AjouterRelationProfMatiere(p, m) && ChercherRelationProfMatiere(m, p)) {
                ModifierMatierePrincipaleRelationProfMatiere(true);
                fait = true;
            }
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

// Gives each level to each teacher and returns whether at least one relation was added.
bool AjouterNiveauxAuxProfesseurs(const std::vector<uint32_t>& professeurs, const std::vector<uint32_t>& niveaux)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    bool fait = false;
    // The addition is called before `|| fait` is looked at, so one success does not keep the
    // following pairs from being tried.
    for (uint32_t n : niveaux)
        for (uint32_t p : professeurs)
            fait = AjouterRelationProfNiveau(p, n, 1) || fait;
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

// Writes the same priority for each teacher who has the level; the others are skipped. `ordre` is
// not checked here: the range 1 to 5 comes from the choice offered by CliquerPriorite.
bool ModifierPrioriteNiveau(const std::vector<uint32_t>& professeurs, uint32_t niveau, uint32_t ordre)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    return frpp::ChangerRelations(
        professeurs, [niveau](uint32_t p) { return ChercherRelationProfNiveau(p, niveau); },
        [ordre] { return ModifierOrdreRelationProfNiveau(ordre); });
}

// Reads a typed class maximum and writes it for each teacher who has the level. Text that is not a
// whole number within 32 unsigned bits brings a message and changes nothing.
bool ModifierMaxClassesNiveau(const std::vector<uint32_t>& professeurs, uint32_t niveau, const std::string& texte)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    // Spaces at both ends are dropped, other blanks are not. In " 12 " the first kept character is
    // at 1 and the last at 2, so the number is read from 1 up to, not including, 3. Text that is
    // empty or made of spaces puts both pointers at the end, which the test below refuses.
    const size_t debut = texte.find_first_not_of(' ');
    const size_t fin = texte.find_last_not_of(' ');
    uint32_t nombre = 0;
    const char* premier = texte.data() + (debut == std::string::npos ? texte.size() : debut);
    const char* dernier = texte.data() + (fin == std::string::npos ? texte.size() : fin + 1);
    // The whole trimmed text must be consumed: "3a" stops before the end and is refused. A minus
    // sign is refused because the target is unsigned, and a number too large comes back as an
    // error.
    const auto [ou, erreur] = std::from_chars(premier, dernier, nombre);
    if (premier == dernier || erreur != std::errc() || ou != dernier) {
        AfficherMessage(true, TraduireCle("FicSaisieNumeriqueFormatNonValide"), "", 0, BoutonsMessage::OK, nullptr, 0,
                        0, 0, true);
        return false;
    }
    return frpp::ChangerRelations(
        professeurs, [niveau](uint32_t p) { return ChercherRelationProfNiveau(p, niveau); },
        [nombre] { return ModifierNombreMaxClassesRelationProfNiveau(nombre); });
}

// Builds the question to ask before `collegue` is declared incompatible with the teachers, or an
// empty text when no class conflict calls for one. It changes no relation;
// AjouterCollegueIncompatible asks the question and acts on the answer.
std::string QuestionIncompatibilite(const std::vector<uint32_t>& professeurs, uint32_t collegue)
{
    // Holds each teacher once even if `professeurs` repeats him, since its size picks between the
    // singular and plural wordings.
    std::vector<uint32_t> enConflit;
    for (uint32_t p : professeurs)
        if (std::find(enConflit.begin(), enConflit.end(), p) == enConflit.end() &&
            ConflitDeClassesEntreProfesseurs(p, collegue))
            enConflit.push_back(p);
    if (enConflit.empty())
        return {};
    const std::string nom = NomCompletProfesseur(collegue, 2);
    const std::string confirmer = "\r\n" + frpp::Cle("FicAffRepartitionParProfesseurConfirmezVousIncompatibilite");
    // The colleague can be one of the selected teachers, because the chooser does not leave them
    // out. When he is the sole conflict, the message is about him alone instead of about a class
    // shared with somebody else.
    if (enConflit.size() == 1 && enConflit.front() == collegue)
        return frpp::Cle("FicAffRepartitionParProfesseurLeProfesseur") + " " + nom + " " +
               frpp::Cle("FicAffRepartitionParProfesseurADejaPlusieursMatieres") + confirmer;
    // Two or more conflicting teachers take the plural opening; a single one, other than the
    // colleague himself, takes the singular.
    return frpp::Cle(enConflit.size() >= 2 ? "FicAffRepartitionParProfesseurLUnDesProfesseursSelectionnes"
                                           : "FicAffRepartitionParProfesseurLeProfesseurSelectionne") +
           frpp::Cle("FicAffRepartitionParProfesseurUneClasseEnCommunAvec") + " " + nom + " !" + confirmer;
}

// Declares one colleague incompatible with each of the teachers. The question is asked once for
// the group, and a refusal adds nothing, not even for the teachers without a conflict.
bool AjouterCollegueIncompatible(const std::vector<uint32_t>& professeurs, uint32_t collegue)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    // The current teacher is put back as soon as the question is built, since the conflict search
    // may move it, and before the message opens.
    const uint32_t courant = ProfesseurCourant();
    const std::string question = QuestionIncompatibilite(professeurs, collegue);
    RendreProfesseurCourant(courant);
    if (!question.empty() && !frpp::Oui(question))
        return false;
    bool fait = false;
    for (uint32_t p : professeurs)
        fait = AjouterRelationProfsIncompatibles(p, collegue) || fait;
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

// Takes the subject away from each teacher who has it. Confirmation is asked when at least one of
// them is the allocated teacher of a head service in that subject; otherwise the removal is
// immediate.
bool SupprimerMatiereDesProfesseurs(const std::vector<uint32_t>& professeurs, uint32_t matiere)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    if (!frpp::ConfirmerSiAffecte(professeurs, [matiere] { return ProfesseurCourantAMatiere(matiere); },
                                  "FicAffRepartitionParProfesseurLeProfesseurEstPropose",
                                  "FicAffRepartitionParProfesseurLUnDesProfesseursEstPropose", ""))
        return false;
    // The search makes the relation current and the removal acts on that current record, so the
    // two must follow each other for each teacher.
    return frpp::ChangerRelations(
        professeurs, [matiere](uint32_t p) { return ChercherRelationProfMatiere(matiere, p); },
        [] { return SupprimerRelationProfMatiereCourante(); });
}

// Takes the level away from each teacher who has it, with the same confirmation rule as for a
// subject. The question carries one more sentence here, passed as `suite`.
bool SupprimerNiveauDesProfesseurs(const std::vector<uint32_t>& professeurs, uint32_t niveau)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    if (!frpp::ConfirmerSiAffecte(professeurs, [niveau] { return ProfesseurCourantANiveau(niveau); },
                                  "FicAffRepartitionParProfesseurLeProfesseurSelectionne",
                                  "FicAffRepartitionParProfesseurLUnDesProfesseursSelectionnes",
                                  frpp::Cle("FicAffRepartitionParProfesseurConfirmerSuppressionAvecServices")))
        return false;
    return frpp::ChangerRelations(
        professeurs, [niveau](uint32_t p) { return ChercherRelationProfNiveau(p, niveau); },
        [] { return SupprimerRelationProfNiveauCourante(); });
}

// Removes the incompatibility between each teacher and the colleague, without a question.
bool SupprimerCollegueDesProfesseurs(const std::vector<uint32_t>& professeurs, uint32_t collegue)
{
    if (!frpp::Modifiable(professeurs))
        return false;
    return frpp::ChangerRelations(
        professeurs,
        [collegue](uint32_t p) {
            // The pair may be recorded from either side, so the reverse order is searched when the
            // first one finds nothing.
            return ChercherRelationProfsIncompatibles(p, collegue) || ChercherRelationProfsIncompatibles(collegue, p);
        },
        [] { return SupprimerRelationProfsIncompatiblesCourante(); });
}

// ---- Layout -------------------------------------------------------------------------------------------------

TDispositionRepartitionParProfesseur DisposerRepartitionParProfesseur(int32_t W, int32_t H, int32_t largeurValider,
                                                                      int32_t largeurLancerCourt)
{
    // Computes the rectangles of the whole display from its inner size, without reading a control.
    // Widths are multiples of a unit: 6 for the teachers, 4 for the three characteristic lists and
    // 14 for the services, 24 in all, with 12 pixels set aside for margins and gaps. A width of
    // 1212 gives a unit of 50, so columns of 300, 200 and 700 pixels.
    TDispositionRepartitionParProfesseur d;
    const int32_t e = d.Unite = (W - 12) / 24;
    d.TitreCaracteristiques = QRect(2, 2, 10 * e + 4, 20);
    const int32_t y0 = 20 + 6;
    d.Professeurs = QRect(2, y0, 6 * e, std::max(0, H - y0 - 6));
    // The three lists share the height of the teacher list less two gaps of 4. With 600 pixels,
    // each gets 592 / 3 = 197; the max keeps a very low window from giving a negative height.
    const int32_t g = std::max(0, (d.Professeurs.height() - 8) / 3);
    d.Matieres = QRect(6 * e + 6, y0, 4 * e, g);
    d.Niveaux = QRect(6 * e + 6, y0 + g + 4, 4 * e, g);
    d.Collegues = QRect(6 * e + 6, y0 + 2 * (g + 4), 4 * e, g);
    const int32_t x2 = 10 * e + 10;
    d.TitreServices = QRect(x2, 2, 14 * e, 20);
    const int32_t m = 20 + 6;
    // The 60 pixels taken off are the two rows of buttons below, 26 each, with a gap of 4 before
    // each row. The last row therefore ends level with the bottom of the teacher list; changing a
    // button height or a gap means changing this number too.
    d.Services = QRect(x2, m, 14 * e, std::max(0, d.Professeurs.height() - 60));
    const int32_t y1 = m + d.Services.height() + 4;
    const int32_t tiers = d.Services.width() / 3;
    d.Regrouper = QRect(x2, y1, tiers, 26);
    d.Repartir = QRect(x2 + tiers, y1, tiers, 26);
    d.Enlever = QRect(x2 + 2 * tiers, y1, tiers, 26);
    const int32_t y2 = y1 + 26 + 4;
    const int32_t demi = d.Services.width() / 2;
    d.Lancer = QRect(x2, y2, demi, 26);
    d.Valider = QRect(x2 + demi, y2, demi, 26);
    // When half the width cannot hold the validation caption, the launch button takes its short
    // caption and shrinks to it, and the validation button gets the rest. For 140 pixels, a
    // validation width of 90 and a short launch width of 50, the half of 70 is too small and the
    // buttons become 50 and 90.
    if (demi < largeurValider) {
        d.LancerCourt = true;
        d.Lancer.setWidth(largeurLancerCourt);
        d.Valider = QRect(x2 + largeurLancerCourt, y2, std::max(0, d.Services.width() - largeurLancerCourt), 26);
    }
    return d;
}

// Returns the starting width and the bounds of each column of a list at a display size, in the
// order in which AjusterLargeursColonnes serves them. An unknown list name gives an empty vector.
std::vector<TLargeurColonneRepartition> ColonnesRepartitionParProfesseur(const std::string& liste, uint8_t taille)
{
    using T = std::array<int32_t, 7>;
    // Each array has one width per display size, from 1 to 7. Equal starting, minimum and maximum
    // widths freeze a column, a minimum of 0 lets it shrink to nothing, and bounds of -1 leave it
    // free in both directions.
    struct C {
        const char* Liste;
        const char* Colonne;
        T Initiale, Minimum, Maximum;
    };
    // The services list's columns may move by their allowance from their initial width, never under 12.
    struct S {
        const char* Colonne;
        T Initiale, Marge;
    };
    static const C colonnes[] = {
        {"professeurs", "ColProfNomEtPrenom", {50, 70, 70, 110, 130, 150, 170}, {40, 40, 60, 60, 100, 120, 140},
         {70, 90, 90, 130, 150, 170, 190}},
        {"professeurs", "ColProfDisci", {30, 30, 52, 61, 76, 91, 106}, {25, 25, 40, 50, 60, 80, 90},
         {50, 50, 70, 80, 95, 110, 125}},
        {"professeurs", "ColProfHSMax", {25, 25, 45, 55, 70, 85, 100}, {25, 25, 35, 45, 60, 75, 90},
         {45, 45, 65, 75, 90, 105, 120}},
        {"matieres", "1", {16, 18, 20, 22, 24, 26, 28}, {16, 18, 20, 22, 24, 26, 28}, {16, 18, 20, 22, 24, 26, 28}},
        {"matieres", "2", {80, 90, 90, 122, 138, 154, 170}, {60, 70, 70, 100, 120, 130, 150},
         {110, 120, 140, 170, 200, 220, 240}},
        {"niveaux", "1", {20, 20, 20, 25, 27, 29, 31}, {20, 20, 20, 25, 27, 29, 31}, {20, 20, 20, 25, 27, 29, 31}},
        {"niveaux", "2", {90, 90, 100, 100, 110, 115, 120}, {0, 0, 0, 0, 0, 0, 0}, {90, 90, 100, 110, 120, 120, 140}},
        {"niveaux", "3", {70, 70, 79, 82, 88, 94, 100}, {0, 0, 0, 0, 0, 0, 0}, {90, 90, 100, 110, 120, 120, 140}},
        {"collegues", "1", {70, 70, 79, 82, 88, 94, 100}, {-1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1}},
    };
    static const S services[] = {
        {"ColonneVide", {10, 12, 14, 16, 18, 20, 20}, {0, 0, 0, 0, 0, 0, 0}},
        {"ColCodeDiscipline", {40, 60, 60, 100, 110, 130, 150}, {10, 10, 20, 20, 30, 30, 40}},
        {"ColServiceFacultatif", {14, 16, 18, 20, 22, 24, 26}, {0, 0, 0, 0, 0, 0, 0}},
        {"ColDureeService", {25, 25, 45, 55, 70, 85, 100}, {5, 5, 10, 10, 15, 15, 20}},
        {"ColLibelleMatiere", {70, 70, 79, 82, 88, 94, 100}, {10, 10, 20, 20, 30, 30, 40}},
        {"ColNomClasse", {50, 70, 70, 110, 130, 150, 170}, {10, 10, 20, 20, 30, 30, 40}},
        {"ColNomProfSouhaite", {50, 70, 70, 110, 130, 150, 170}, {10, 10, 20, 20, 30, 30, 40}},
        {"ColNomProfAffecte", {50, 70, 70, 110, 130, 150, 170}, {10, 10, 20, 20, 30, 30, 40}},
        {"ColServiceVerrouille", {14, 16, 18, 20, 22, 24, 26}, {0, 0, 0, 0, 0, 0, 0}},
    };
    // Sizes outside the range fall back to the nearest end: 0 reads the first entry and 9 the
    // seventh.
    const size_t i = size_t(std::clamp<uint8_t>(taille, 1, 7) - 1);
    std::vector<TLargeurColonneRepartition> v;
    if (liste == "services") {
        // The allowance is turned into bounds here. ColCodeDiscipline at size 4 starts at 100 with
        // an allowance of 20, so it may go from 80 to 120; a column with an allowance of 0 has
        // equal bounds.
        for (const S& s : services)
            v.push_back({s.Colonne, s.Initiale[i], std::max(12, s.Initiale[i] - s.Marge[i]),
                         std::max(12, s.Initiale[i] + s.Marge[i])});
        return v;
    }
    for (const C& c : colonnes)
        if (liste == c.Liste)
            v.push_back({c.Colonne, c.Initiale[i], c.Minimum[i], c.Maximum[i]});
    return v;
}

// Point size of the lists' text for a display size, from one of two scales according to the
// application font: size 4 gives 9 with the large font and 7 otherwise.
int32_t TaillePoliceRepartitionParProfesseur(uint8_t taille, bool grandePolice)
{
    static constexpr int32_t grandes[] = {8, 8, 8, 9, 9, 9, 10};
    static constexpr int32_t normales[] = {6, 7, 7, 7, 7, 7, 8};
    const size_t i = size_t(std::clamp<uint8_t>(taille, 1, 7) - 1);
    return grandePolice ? grandes[i] : normales[i];
}

// Widens or narrows the columns in place until they fill `largeurListe` exactly, or until their
// bounds stop them. `fixe` is the part of the width that does not belong to the columns.
void AjusterLargeursColonnes(std::vector<int32_t>& largeurs, const std::vector<TLargeurColonneRepartition>& bornes,
                             int32_t fixe, int32_t largeurListe)
{
    auto besoin = [&] {
        int32_t total = fixe;
        for (int32_t l : largeurs)
            total += l;
        return total;
    };
    // With no column to move, or a list that has no width yet, the widths are left as they came.
    const size_t n = std::min(largeurs.size(), bornes.size());
    if (n == 0 || largeurListe <= 0)
        return;
    // The direction is chosen once. Steps are of one pixel and the total is compared before each,
    // so the target cannot be jumped over.
    const int32_t sens = besoin() < largeurListe ? 1 : -1;
    // Each pass gives or takes one pixel per column, which spreads the difference until a column
    // meets its bound. Widths 50 and 30 with maxima 70 and 32, to fill 90, become 52 and 32 after
    // two passes; the first column then grows alone to 58. A pass that moves nothing ends the
    // loop.
    for (bool bouge = true; bouge && besoin() != largeurListe;) {
        bouge = false;
        for (size_t c = 0; c < n && besoin() != largeurListe; ++c) {
            const int32_t borne = sens > 0 ? bornes[c].Maximum : bornes[c].Minimum;
            // A negative bound lets the column move at each pass. When narrowing, it is brought
            // back to 0 below if it falls under.
            if (borne < 0 || (sens > 0 ? largeurs[c] < borne : largeurs[c] > std::max(0, borne))) {
                largeurs[c] += sens;
                bouge = true;
                if (sens < 0 && largeurs[c] <= 0)
                    largeurs[c] = 0;
            }
        }
        // A free column held at 0 still counts as having moved, so without this test the loop
        // would go on once the columns have nothing left to give.
        if (sens < 0 && std::all_of(largeurs.begin(), largeurs.begin() + std::ptrdiff_t(n), [](int32_t l) { return l <= 0; }))
            break;
    }
}

// ---- The display --------------------------------------------------------------------------------------------

bool FenetreRepartitionActive() { return frpp::Active; }

// Null when no display exists. A display that exists may be hidden: FenetreRepartitionActive tells
// whether it is entered.
TFicheRepartitionParProfesseur* FicheRepartitionParProfesseur() { return frpp::Instance; }

// Builds the controls once, hidden and without rows. Entrer fills and shows them, and Disposer
// gives them their real places and widths.
TFicheRepartitionParProfesseur::TFicheRepartitionParProfesseur(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheRepartitionParProfesseur"));
    frpp::Instance = this;
    PanelRepartitionParProfesseur = PanneauSansBord(this, "PanelRepartitionParProfesseur");
    PanelRepartitionParProfesseur->SetBorderWidth(2);
    // The places depend on the panel's size, so they are computed again each time it is about to
    // be resized.
    PanelRepartitionParProfesseur->OnPreResize = [this](QObject*) { Disposer(); };
    FControleHeberge = PanelRepartitionParProfesseur;
    QWidget* fond = PanelRepartitionParProfesseur;

    auto titre = [fond](const char* nom, const char* cle) {
        auto* t = new TQxSkinPanelTitre(fond);
        t->setObjectName(QString::fromLatin1(nom));
        t->SetCaption(QString::fromStdString(TraduireCle(cle)));
        return t;
    };
    TitreCaracteristiqueProf = titre("TitreCaracteristiqueProf", "FicAffRepartitionParProfesseurCaracteristiqueProf");
    TitreListeProfAAffecter = titre("TitreListeProfAAffecter", "FicAffRepartitionParProfesseurProfAAffecter");

    // The teachers, their cells read from the teacher row model by record number.
    ListeDesProfesseurs = new TQxSkinListe(fond);
    ListeDesProfesseurs->setObjectName(QStringLiteral("ListeDesProfesseurs"));
    TVokStringList* l = ListeDesProfesseurs->Liste();
    // With no fixed column and one title row, a grid row number is also the teacher's position
    // counted from 1, which ProfesseurALaPosition takes without conversion.
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(16);
    l->SetVokOptions(AvecMultiSelec | AvecModification);
    ListeDesProfesseurs->SetScrollBars(TScrollStyle::ssVertical);
    ListeDesProfesseurs->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    ListeDesProfesseurs->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    ListeDesProfesseurs->SurSelection = [this](QObject*) { ProfesseursSurSelection(); };
    // A click on a title sorts on that column, kept for the next displays; the selection stays.
    ListeDesProfesseurs->SetNombreTris(1);
    ListeDesProfesseurs->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        // Index 0 stands for a column with no counterpart in the teacher content. Outside Entrer
        // and Sortir there is no content to sort.
        const uint8_t colonne = IndiceColonneProfesseurs(ListeDesProfesseurs->ColonneDeTri(1));
        if (colonne == 0 || !FEntree)
            return;
        frpp::ColonneTriProfesseurs = colonne;
        // The selection is kept as teacher numbers, not rows, because the refill clears it and the
        // sort moves the rows.
        const std::vector<uint32_t> selection = ProfesseursSelectionnes();
        RemplirProfesseurs();
        SelectionnerProfesseurs(selection);
    };
    const std::pair<const char*, const char*> colonnesProfs[] = {
        {"ColProfNomEtPrenom", "FicAffRepartitionParProfesseurHintNomProf"},
        {"ColProfDisci", "FicAffRepartitionParProfesseurHintDisciplineProf"},
        {"ColProfHSMax", "FicAffRepartitionParProfesseurHintHSMaxProf"},
    };
    const std::map<std::string, const char*> titresProfs = {{"ColProfNomEtPrenom", "FicAffRepartitionParProfesseurNom"},
                                                            {"ColProfDisci", "FicAffRepartitionParProfesseurDis"},
                                                            {"ColProfHSMax", "FicAffRepartitionParProfesseurHSMax"}};
    for (const auto& [nom, conseil] : colonnesProfs) {
        // This index ties the column to the teacher row model: it serves to sort, to draw the cell
        // and to tell the two editable columns apart.
        const uint8_t indice = IndiceColonneProfesseurs(nom);
        const std::string cleTitre = titresProfs.at(nom);
        TRoutineSaisieColonne saisie;
        // The name column keeps an empty routine, so a click there edits nothing. The two others
        // open a chooser.
        if (std::string_view(nom) != "ColProfNomEtPrenom")
            saisie = [this, indice](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                const uint32_t p = ProfesseurALaPosition(ContenuListeProfesseurs, uint32_t(ligne));
                // The choosers take no teacher as argument, so the clicked one must be made
                // current first. The title row and rows past the end give 0 and stop here.
                if (p == 0 || ModeConsultation() || !RendreProfesseurCourant(p))
                    return;
                const bool fait = indice == IndiceColonneProfesseurs("ColProfDisci") ? ChoisirDisciplineProfesseur()
                                                                                     : ChoisirHSMaxProfesseur();
                // The cells read their text from the teacher's record when drawn, so a repaint is
                // enough to show the new value.
                if (fait) {
                    MarquerBaseModifiee();
                    ListeDesProfesseurs->Liste()->Invalidate();
                }
            };
        ListeDesProfesseurs->AjouterColonne(
            nom, 100,
            [cleTitre](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                if (QPainter* p = liste->Canvas()) {
                    QFont f = p->font();
                    f.setBold(true);
                    p->setFont(f);
                    DessinerTexteCellule(*p, rect, 2, 1, QString::fromStdString(TraduireCle(cleTitre.c_str())),
                                         DT_LEFT | DT_VCENTER);
                }
            },
            nullptr,
            [this, indice](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerProfesseur(indice, liste, ligne, rect, etat);
            },
            saisie, TraduireCle(conseil));
    }

    // The function fills the list and label members through references. The colleagues have two
    // title rows because their heading is written over two lines, against one for the other lists.
    CreerListeCaracteristique(ListeMatieres, MemoMatiere, frpp::ListeMat, {"1", "2"}, 1);
    CreerListeCaracteristique(ListeNiveaux, MemoNiveau, frpp::ListeNiv, {"1", "2", "3"}, 1);
    CreerListeCaracteristique(ListeProfsIncompatibles, MemoProfesseur, frpp::ListeCol, {"1"}, 2);

    ListeRegroupement = new TQxSkinListe(fond);
    ListeRegroupement->setObjectName(QStringLiteral("ListeRegroupement"));
    ListeRegroupement->SetScrollBars(TScrollStyle::ssVertical);

    auto bouton = [fond](const char* nom, const char* cle) {
        auto* b = CreerControleLegende<TQxbsSkinButton>(fond, QString::fromStdString(TraduireCle(cle)), 0, 0, 0, 0);
        b->setObjectName(QString::fromLatin1(nom));
        // The services list enables them from its selection.
        b->setEnabled(false);
        return b;
    };
    BtnRegrouperPour1Prof = bouton("BtnRegrouperPour1Prof", "FicAffRepartitionParProfesseurRegrouper");
    BtnRepartirSurPlusieursProfs = bouton("BtnRepartirSurPlusieursProfs", "FicAffRepartitionParProfesseurRepartir");
    BtnEnleverduregroupement = bouton("BtnEnleverduregroupement", "FicAffRepartitionParProfesseurEnlever");
    BtnLancerAffectation = bouton("BtnLancerAffectation", "FicAffRepartitionParProfesseurLancer");
    BtnValiderAffectation = bouton("BtnValiderAffectation", "FicAffRepartitionParProfesseurValider");
    // Created after the list and its five buttons because it is handed their pointers. It looks
    // after them from its own Entrer to its Sortir; this class just places them and sets their
    // captions.
    Services = std::make_unique<TListeServicesRepartition>(
        TControlesServicesRepartition{ListeRegroupement, BtnRegrouperPour1Prof, BtnRepartirSurPlusieursProfs,
                                      BtnEnleverduregroupement, BtnLancerAffectation, BtnValiderAffectation});
    ListeRegroupement->InitialiserLignes(0, 0, 0);
    PanelRepartitionParProfesseur->hide();
}

TFicheRepartitionParProfesseur::~TFicheRepartitionParProfesseur()
{
    // A later display may have taken the place of this one, in which case its pointer must stay.
    if (frpp::Instance == this)
        frpp::Instance = nullptr;
    // Covers a destruction without Sortir: the teacher content is released here, and the flag must
    // not go on announcing a display that is gone.
    if (FEntree) {
        frpp::Active = false;
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
    }
}

// Builds one of the three characteristic lists with its columns and the label laid over its empty
// part. Its callbacks carry the list's name, by which the shared methods know what to draw, add or
// delete.
void TFicheRepartitionParProfesseur::CreerListeCaracteristique(TQxSkinListe*& liste, QLabel*& memo,
                                                               const std::string& nom,
                                                               const std::vector<std::string>& colonnes,
                                                               int32_t lignesTitre)
{
    // This assignment has to come first: the callbacks below copy the pointer when they are
    // created, so they would otherwise keep the value from before.
    liste = new TQxSkinListe(PanelRepartitionParProfesseur);
    liste->setObjectName(QString::fromStdString("Liste" + nom));
    TVokStringList* l = liste->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(lignesTitre);
    l->SetDefaultRowHeight(16);
    l->SetVokOptions(AvecModification | AvecSuppression);
    liste->SetScrollBars(TScrollStyle::ssVertical);
    liste->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    liste->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    // SupprimerLigne acts on the first selected row, so deletion is refused unless exactly one is
    // selected.
    liste->SurRequeteSuppression = [liste](QObject*, TListCoord) {
        return !ModeConsultation() && liste->NombreLignesSelectionnees() == 1;
    };
    liste->SurSuppression = [this, nom](QObject*) { SupprimerLigne(nom); };
    liste->OnMouseUp = [this, liste, nom](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x,
                                          int32_t y) {
        // The add picture of the title row.
        if (bouton != Qt::LeftButton || ProfesseursSelectionnes().empty() || y < 0 ||
            y > liste->Liste()->DefaultRowHeight())
            return;
        // Matches the place where DessinerTitreCaracteristique draws the picture: at the start of
        // column "2" for the subjects and levels, at the left edge for the colleagues. With a
        // column "1" of 22 pixels, clicks from 23 to 42 open the chooser. Move the drawing and
        // this test together.
        const int32_t gauche = nom == frpp::ListeCol ? 1 : liste->LargeurColonneNommee("1") + 1;
        if (x >= gauche && x <= gauche + 19)
            AjouterParTitre(nom);
    };
    for (const std::string& c : colonnes) {
        TRoutineSaisieColonne saisie;
        const char* cleConseil = nom == frpp::ListeMat && c == "1"   ? "FicAffRepartitionParProfesseurHintImportanceMatiere"
                                 : nom == frpp::ListeNiv && c == "1" ? "FicAffRepartitionParProfesseurHintPrioriteNiveaux"
                                 : nom == frpp::ListeNiv && c == "3" ? "FicAffRepartitionParProfesseurHintMaxClassesNiveaux"
                                                                      : nullptr;
        const std::string conseil = cleConseil != nullptr ? TraduireCle(cleConseil) : std::string();
        if (nom == frpp::ListeMat && c == "1")
            saisie = [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                // The grid row counts the title, so row 1 is the first subject. Row 0 would wrap
                // to a huge index, which the bound check in CliquerImportance refuses; the two
                // level routines below rely on the same check.
                CliquerImportance(size_t(ligne - 1));
            };
        else if (nom == frpp::ListeNiv && c == "1")
            saisie = [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                CliquerPriorite(size_t(ligne - 1));
            };
        else if (nom == frpp::ListeNiv && c == "3")
            saisie = [this](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                SaisirMaxClasses(size_t(ligne - 1), colonne);
            };
        liste->AjouterColonne(
            c, 100,
            [this, nom, c](TVokStringList* l2, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerTitreCaracteristique(nom, c, l2, ligne, rect);
            },
            nullptr,
            [this, nom, c](TVokStringList* l2, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCaracteristique(nom, c, l2, ligne, rect, etat);
            },
            saisie, conseil);
    }
    memo = new QLabel(PanelRepartitionParProfesseur);
    memo->setWordWrap(true);
    memo->setAlignment(Qt::AlignCenter);
    // The label covers part of the list, so it lets the mouse through: clicks on the empty area
    // still reach the list under it.
    memo->setAttribute(Qt::WA_TransparentForMouseEvents);
    memo->hide();
}

// ---- Entry, exit, refresh -------------------------------------------------------------------------------------

void TFicheRepartitionParProfesseur::Entrer()
{
    // FEntree has to be true before the teachers are filled and selected, since
    // ProfesseursSelectionnes answers with an empty list as long as it is false.
    frpp::Active = FEntree = true;
    // The services are built from the courses the first time, with the teachers' subjects and levels they
    // show.
    if (NombreDeServicesRepartition() == 0 && !ModeConsultation())
        RecalculerServicesRepartition();
    if (frpp::ColonneTriProfesseurs == 0)
        frpp::ColonneTriProfesseurs = IndiceColonneProfesseurs("ColProfNomEtPrenom");
    // The sort is kept as an index while the list wants a column name, hence the search for the
    // name that has this index.
    for (const char* nom : {"ColProfNomEtPrenom", "ColProfDisci", "ColProfHSMax"})
        if (IndiceColonneProfesseurs(nom) == frpp::ColonneTriProfesseurs)
            ListeDesProfesseurs->AffecterColonneDeTri(1, nom);
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(ListeMatieres->Liste(), jeu);
    for (QLabel* memo : {MemoMatiere, MemoNiveau, MemoProfesseur}) {
        QPalette palette = memo->palette();
        palette.setColor(QPalette::WindowText, QCouleur(jeu.Couleurs[6]));
        memo->setPalette(palette);
    }
    PanelRepartitionParProfesseur->show();
    // The teachers selected elsewhere stay selected here; without any, those of the last display.
    const TListeCardinaux& s = InfosGenre(frpp::GenreProfesseurs).Selection;
    // Copied before the list is touched: selecting teachers runs ProfesseursSurSelection, which
    // empties and rewrites the very list `s` refers to.
    const std::vector<uint32_t> selection =
        s.Nombre > 0 ? std::vector<uint32_t>(s.Elements, s.Elements + s.Nombre) : frpp::SelectionRetenue;
    RemplirProfesseurs();
    SelectionnerProfesseurs(selection);
    Services->Entrer();
}

// Undoes Entrer. The order matters: the selection is read while the teacher content and FEntree
// still allow it, and both are given up afterwards.
void TFicheRepartitionParProfesseur::Sortir()
{
    Services->Sortir();
    frpp::SelectionRetenue = ProfesseursSelectionnes();
    FMatieres.clear();
    FNiveaux.clear();
    FCollegues.clear();
    LibererContenuListeProfesseurs(ContenuListeProfesseurs);
    frpp::Active = FEntree = false;
}

void TFicheRepartitionParProfesseur::Actualiser(int32_t)
{
    // The base may have changed, so the teachers are found again by number. One who has left the
    // list simply drops out of the selection.
    const std::vector<uint32_t> selection = ProfesseursSelectionnes();
    RemplirProfesseurs();
    SelectionnerProfesseurs(selection);
    ReconstruireCaracteristiques();
    Services->ReconstruireListeServices(true);
}

// Reads the teachers again in the current sort order and sets the number of rows. The selection is
// lost, since rows may stand for other teachers afterwards, so callers that need it keep it before
// and restore it after.
void TFicheRepartitionParProfesseur::RemplirProfesseurs()
{
    RemplirContenuListeProfesseurs(ContenuListeProfesseurs, frpp::ColonneTriProfesseurs, SourceProfesseurs::Tous);
    ListeDesProfesseurs->ViderSelection();
    ListeDesProfesseurs->InitialiserLignes(int32_t(NombreLignesProfesseurs(ContenuListeProfesseurs)), 0, 0);
}

// Translates the selected rows into teacher numbers. Each call reads the grid again, so callers
// that open a window take one copy and work on it to the end.
std::vector<uint32_t> TFicheRepartitionParProfesseur::ProfesseursSelectionnes() const
{
    std::vector<uint32_t> v;
    if (!FEntree)
        return v;
    // Selected rows are counted from 1. A row that no longer matches a teacher gives 0 and is left
    // out.
    for (int32_t i = 1; i <= ListeDesProfesseurs->NombreLignesSelectionnees(); ++i)
        if (const uint32_t p = ProfesseurALaPosition(ContenuListeProfesseurs, ListeDesProfesseurs->LigneSelectionnee(i)))
            v.push_back(p);
    return v;
}

// Replaces the selection by these teachers. Those absent from the list have position 0 and are
// skipped.
void TFicheRepartitionParProfesseur::SelectionnerProfesseurs(const std::vector<uint32_t>& professeurs)
{
    ListeDesProfesseurs->ViderSelection();
    for (uint32_t p : professeurs)
        if (const uint32_t position = PositionDuProfesseur(ContenuListeProfesseurs, p))
            ListeDesProfesseurs->SelectionnerLigne(position);
    // Called directly so that the characteristics also follow when `professeurs` is empty or when
    // none of the teachers is found.
    ProfesseursSurSelection();
}

// Carries the selection over to the rest of the program, then to the characteristics. It runs on a
// click and after SelectionnerProfesseurs.
void TFicheRepartitionParProfesseur::ProfesseursSurSelection()
{
    // The teachers' selection of the whole program: the menu commands on teachers act on it.
    TypeInfosListe& infos = InfosGenre(frpp::GenreProfesseurs);
    ReinitialiserListeCardinaux(infos.Selection);
    for (uint32_t p : ProfesseursSelectionnes())
        AjouterEnFinDeListe(p, infos.Selection);
    // What the teacher lists select when they show next.
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    ReconstruireCaracteristiques();
}

// Recomputes the rows of the three lists from the base for the current selection. Without a
// selected teacher the three are empty and their labels invite a selection instead.
void TFicheRepartitionParProfesseur::ReconstruireCaracteristiques()
{
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes();
    FMatieres = MatieresDesProfesseurs(professeurs);
    FNiveaux = NiveauxDesProfesseurs(professeurs);
    FCollegues = ColleguesDesProfesseurs(professeurs);
    // Row counts are set again from the new vectors and old selections dropped, as a row number
    // kept from before could now designate another subject, level or colleague.
    for (auto [liste, n] : {std::pair{ListeMatieres, FMatieres.size()}, std::pair{ListeNiveaux, FNiveaux.size()},
                            std::pair{ListeProfsIncompatibles, FCollegues.size()}}) {
        liste->ViderSelection();
        liste->InitialiserLignes(int32_t(n), 0, 0);
        liste->Liste()->Invalidate();
    }
    ListeDesProfesseurs->Liste()->Invalidate();
    // Comes after the row counts, because the labels take the area the rows leave free.
    PlacerMemos();
}

void TFicheRepartitionParProfesseur::PlacerMemos()
{
    const auto placer = [this] {
        PlacerMemo(ListeMatieres, MemoMatiere, "FicAffRepartitionParProfesseurMemoMatiere");
        PlacerMemo(ListeNiveaux, MemoNiveau, "FicAffRepartitionParProfesseurMemoNiveau");
        PlacerMemo(ListeProfsIncompatibles, MemoProfesseur, "FicAffRepartitionParProfesseurMemoProfessseur");
    };
    // Placed at once, then again when the event loop turns. The timer has this display as its
    // context, so the second call does not happen if the display is destroyed in between.
    placer();
    // A list shown again lays its rows out once its own events have run: the free area is measured again then.
    QTimer::singleShot(0, this, placer);
}

void TFicheRepartitionParProfesseur::PlacerMemo(TQxSkinListe* liste, QLabel* memo, const char* cle)
{
    // Two texts exist for each list: the plain key when teachers are selected, and the same key
    // ending in SansSelection when none is.
    memo->setText(QString::fromStdString(
        TraduireCle(ProfesseursSelectionnes().empty() ? std::string(cle) + "SansSelection" : std::string(cle))));
    QRect vide;
    // The free area is given in the list's coordinates. The label is a child of the panel like the
    // list, so the list's own position is added to it.
    liste->RectangleVide(vide);
    // A list filled to the bottom has no free area and its label is hidden.
    if (vide.height() > 0 && !liste->isHidden()) {
        memo->setGeometry(vide.left() + liste->x(), vide.top() + liste->y(), vide.width() + 1, vide.height() + 1);
        memo->show();
        memo->raise();
    } else {
        memo->hide();
    }
}

// ---- Texts and drawing ----------------------------------------------------------------------------------------

size_t TFicheRepartitionParProfesseur::NombreLignes(const std::string& liste) const
{
    // Number of data rows, titles excluded. The text and partial row methods check against it
    // before indexing.
    return liste == frpp::ListeMat ? FMatieres.size() : liste == frpp::ListeNiv ? FNiveaux.size() : FCollegues.size();
}

// Text of one data cell, with the row counted from 0; a row past the end gives an empty text.
std::string TFicheRepartitionParProfesseur::TexteCaracteristique(const std::string& liste, size_t ligne,
                                                                 const std::string& colonne) const
{
    if (ligne >= NombreLignes(liste))
        return {};
    if (liste == frpp::ListeMat) {
        const TLigneMatiereRepartition& r = FMatieres[ligne];
        if (colonne == "2")
            return LibelleMatiere(r.Matiere);
        // A subject that is main for some teachers and optional for others has no text in this
        // column.
        return r.Importance == ImportanceMatiere::Principale
                   ? TraduireCle("FicAffRepartitionParProfesseurMatierePrincipale")
                   : r.Importance == ImportanceMatiere::Optionnelle
                         ? TraduireCle("FicAffRepartitionParProfesseurMatiereOptionnelle")
                         : std::string();
    }
    if (liste == frpp::ListeNiv) {
        const TLigneNiveauRepartition& r = FNiveaux[ligne];
        // 0 means the teachers do not share one priority, or that their common priority is 0; the
        // cell stays blank in both cases.
        if (colonne == "1")
            return r.Ordre == 0 ? std::string() : std::to_string(r.Ordre);
        if (colonne == "2")
            return LibelleNiveau(r.Niveau);
        return r.NombreMaxClasses == 0 ? std::string("-") : std::to_string(r.NombreMaxClasses);
    }
    return NomCompletProfesseur(FCollegues[ligne].Professeur, 2);
}

// True when the row does not hold for the whole selection. With three teachers selected, a subject
// two of them have counts 2, differs from 3 and is drawn in another colour.
bool TFicheRepartitionParProfesseur::LigneCaracteristiquePartielle(const std::string& liste, size_t ligne) const
{
    if (ligne >= NombreLignes(liste))
        return false;
    const size_t selection = ProfesseursSelectionnes().size();
    const uint32_t n = liste == frpp::ListeMat   ? FMatieres[ligne].NombreProfesseurs
                       : liste == frpp::ListeNiv ? FNiveaux[ligne].NombreProfesseurs
                                                 : FCollegues[ligne].NombreProfesseurs;
    return n != selection;
}

void TFicheRepartitionParProfesseur::DessinerCaracteristique(const std::string& liste, const std::string& colonne,
                                                             TVokStringList* l, int32_t ligne, QRect& rect,
                                                             uint8_t etat)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    // Title rows are left to DessinerTitreCaracteristique. Taking their number from the grid lets
    // the same code serve the colleagues, whose first data row is 2, and the other lists, where it
    // is 1.
    const int32_t titres = l != nullptr ? l->FixedRows() : 1;
    if (p == nullptr || ligne < titres)
        return;
    const size_t donnee = size_t(ligne - titres);
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(l, jeu);
    p->save();
    // The partial colour is not applied to a selected row, which keeps the pen it was given.
    if ((etat & gdSelected) == 0 && LigneCaracteristiquePartielle(liste, donnee))
        p->setPen(QCouleur(jeu.Couleurs[5]));
    const bool centre = colonne == "1" && liste != frpp::ListeCol;
    DessinerTexteCellule(*p, rect, 2, 1, QString::fromStdString(TexteCaracteristique(liste, donnee, colonne)),
                         uint16_t((centre ? DT_CENTER : DT_LEFT) | DT_VCENTER));
    p->restore();
}

void TFicheRepartitionParProfesseur::DessinerTitreCaracteristique(const std::string& liste,
                                                                  const std::string& colonne, TVokStringList* l,
                                                                  int32_t ligne, QRect& rect)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    const char* cle = nullptr;
    bool image = false;
    if (liste == frpp::ListeMat) {
        image = colonne == "2";
        cle = colonne == "2" ? "FicAffRepartitionParProfesseurTitreMatieres" : nullptr;
    } else if (liste == frpp::ListeNiv) {
        image = colonne == "2";
        cle = colonne == "1"   ? "FicAffRepartitionParProfesseurPrioriteNiveaux"
              : colonne == "2" ? "FicAffRepartitionParProfesseurTitreNiveaux"
                               : "FicAffRepartitionParProfesseurTitreMaxClasses";
    } else {
        // The colleagues' heading spans two rows: the picture and the first word on row 0, the
        // second word on row 1.
        image = ligne == 0;
        cle = ligne == 0 ? "FicAffRepartitionParProfesseurTitreProfesseur"
                         : "FicAffRepartitionParProfesseurTitreincompatible";
    }
    p->save();
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    QRect zone = rect;
    if (image) {
        const QImage ajout = ImageAjoutItemListes(this);
        if (!ajout.isNull())
            p->drawImage(QPoint(rect.left() + 1, rect.top() + std::max(0, (rect.height() - ajout.height()) / 2)),
                         ajout);
        // The text gives up 20 pixels to the picture, the width over which the title row answers
        // to a click. The room is kept even if the picture could not be loaded, so the headings
        // stay aligned.
        zone.setLeft(rect.left() + 20);
    }
    if (cle != nullptr)
        DessinerTexteCellule(*p, zone, 2, 1, QString::fromStdString(TraduireCle(cle)), DT_LEFT | DT_VCENTER);
    p->restore();
}

void TFicheRepartitionParProfesseur::DessinerProfesseur(uint8_t indice, TVokStringList* l, int32_t ligne,
                                                        QRect& rect, uint8_t)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    // The row is looked up at drawing time. A row without a teacher draws nothing.
    const uint32_t professeur = ProfesseurALaPosition(ContenuListeProfesseurs, uint32_t(ligne));
    if (p == nullptr || professeur == 0)
        return;
    DessinerTexteCellule(*p, rect, 2, 1,
                         QString::fromStdString(ModeleLignesProfesseurs().Texte(professeur, indice)),
                         DT_LEFT | DT_VCENTER);
}

// ---- Commands of the left half --------------------------------------------------------------------------------

size_t TFicheRepartitionParProfesseur::LigneSelectionnee(TQxSkinListe* liste) const
{
    // Turns the first selected row into an index from 0. With no selection it returns the largest
    // size_t, which fails the `<` test that SupprimerLigne makes before using it.
    return liste->NombreLignesSelectionnees() > 0 ? size_t(liste->LigneSelectionnee(1)) - 1 : size_t(-1);
}

// The rows are a merged copy of the records, so after a change they are computed again from the
// base instead of being patched.
void TFicheRepartitionParProfesseur::ApresModification()
{
    ReconstruireCaracteristiques();
}

// The bound check comes first, as the row is used to index FMatieres in the same expression.
void TFicheRepartitionParProfesseur::CliquerImportance(size_t ligne)
{
    if (ligne < FMatieres.size() && BasculerImportanceMatiere(ProfesseursSelectionnes(), FMatieres[ligne].Matiere))
        ApresModification();
}

void TFicheRepartitionParProfesseur::CliquerPriorite(size_t ligne)
{
    // Checked before the chooser opens, so that no choice is offered that could not be applied.
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes();
    if (ligne >= FNiveaux.size() || !frpp::Modifiable(professeurs))
        return;
    int32_t choisie = -1;
    // The choice comes back as an index from 0, hence the + 1: picking "3" gives 2 and writes
    // priority 3. Cancelling writes nothing.
    if (ChoisirTexteDansLaSelection(TraduireCle("FicAffRepartitionParProfesseurTitrePriorite"),
                                    TraduireCle("FicAffRepartitionParProfesseurAnnuler"), {"1", "2", "3", "4", "5"},
                                    choisie) == 1 &&
        choisie >= 0 && ModifierPrioriteNiveau(professeurs, FNiveaux[ligne].Niveau, uint32_t(choisie + 1)))
        ApresModification();
}

void TFicheRepartitionParProfesseur::SaisirMaxClasses(size_t ligne, int32_t colonneGrille)
{
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes();
    if (ligne >= FNiveaux.size() || !frpp::Modifiable(professeurs))
        return;
    // The input starts from the merged value. Teachers with maxima of 2 and 3 therefore open on
    // "0", and validating writes the typed number to both.
    std::string texte = std::to_string(FNiveaux[ligne].NombreMaxClasses);
    TypeToucheDeValidation finale{};
    // A negative grid column makes the method look for column "3" by its name. The row is raised
    // by one again below because the grid counts the title.
    const int32_t colonne = colonneGrille >= 0 ? colonneGrille : ListeNiveaux->PositionColonneNommee("3");
    if (SaisirTexteDansListe(ListeNiveaux->Liste(), TypeDonnee::Texte, colonne, int32_t(ligne) + 1, 4, true, false,
                             nullptr, finale, texte) &&
        ModifierMaxClassesNiveau(professeurs, FNiveaux[ligne].Niveau, texte))
        ApresModification();
}

// Opens the chooser that belongs to the list and gives the choices to each selected teacher. The
// teachers are read once, before the window opens.
void TFicheRepartitionParProfesseur::AjouterParTitre(const std::string& liste)
{
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes();
    if (!frpp::Modifiable(professeurs))
        return;
    bool fait = false;
    if (liste == frpp::ListeMat) {
        std::vector<TMatiereChoisie> choisies;
        if (ChoisirMatieres(&choisies, true, 0, frpp::RectangleChoix()) == 1) {
            std::vector<uint32_t> matieres;
            for (const TMatiereChoisie& m : choisies)
                matieres.push_back(m.Matiere);
            fait = AjouterMatieresAuxProfesseurs(professeurs, matieres);
        }
    } else if (liste == frpp::ListeNiv) {
        // Rank 0 is the default level.
        std::vector<uint32_t> niveaux;
        std::vector<std::string> libelles;
        const size_t n = cadre::NumerosDansIndex(TableNiveau, 0).size();
        // One more turn than there are levels, because of rank 0. Ranks without a level are
        // skipped, while the numbers and labels are pushed together so that a chosen index is
        // valid in both.
        for (uint32_t rang = 0; rang <= n; ++rang)
            if (const uint32_t niveau = NiveauDeRang(rang)) {
                niveaux.push_back(niveau);
                libelles.push_back(LibelleNiveau(niveau));
            }
        std::vector<int32_t> choisies;
        if (ChoisirTextesDansLaSelection(TraduireCle("FicAffRepartitionParProfesseurTitreNiveaux"),
                                         TraduireCle("FicAffRepartitionParProfesseurAnnuler"), libelles, 108,
                                         frpp::RectangleChoix(), choisies) == 1) {
            std::vector<uint32_t> retenus;
            // The chooser returns positions in `libelles`; they are checked before being turned
            // back into level numbers.
            for (int32_t c : choisies)
                if (c >= 0 && size_t(c) < niveaux.size())
                    retenus.push_back(niveaux[size_t(c)]);
            fait = AjouterNiveauxAuxProfesseurs(professeurs, retenus);
        }
    } else {
        std::vector<uint32_t> collegues;
        std::vector<std::string> noms;
        // Teachers without a name and the ProfesseurNonDesigne record are left out of the choice.
        // Names and numbers are pushed in step, as for the levels.
        for (uint32_t p : cadre::NumerosDansIndex(TableProfesseur, frpp::IndexAlphabetique))
            if (!NomProfesseur(p).empty() && p != ProfesseurNonDesigne()) {
                collegues.push_back(p);
                noms.push_back(NomCompletProfesseur(p, 2));
            }
        std::vector<int32_t> choisis;
        if (ChoisirTextesDansLaSelection(TraduireCle("FicAffRepartitionParProfesseurTitreProfesseur"),
                                         TraduireCle("FicAffRepartitionParProfesseurAnnuler"), noms, 250,
                                         frpp::RectangleChoix(), choisis) == 1)
            for (int32_t c : choisis)
                if (c >= 0 && size_t(c) < collegues.size())
                    fait = AjouterCollegueIncompatible(professeurs, collegues[size_t(c)]) || fait;
    }
    if (fait)
        ApresModification();
}

// Deletes the selected row's subject, level or colleague for all the selected teachers, not just
// for one. Each case checks its row index before the call, so an empty list selection does
// nothing.
void TFicheRepartitionParProfesseur::SupprimerLigne(const std::string& liste)
{
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes();
    bool fait = false;
    if (liste == frpp::ListeMat) {
        const size_t l = LigneSelectionnee(ListeMatieres);
        fait = l < FMatieres.size() && SupprimerMatiereDesProfesseurs(professeurs, FMatieres[l].Matiere);
    } else if (liste == frpp::ListeNiv) {
        const size_t l = LigneSelectionnee(ListeNiveaux);
        fait = l < FNiveaux.size() && SupprimerNiveauDesProfesseurs(professeurs, FNiveaux[l].Niveau);
    } else {
        const size_t l = LigneSelectionnee(ListeProfsIncompatibles);
        fait = l < FCollegues.size() && SupprimerCollegueDesProfesseurs(professeurs, FCollegues[l].Professeur);
    }
    if (fait)
        ApresModification();
}

// Works on the program-wide teacher selection, which ProfesseursSurSelection keeps equal to the
// one shown here, and then repaints the teachers' cells.
void TFicheRepartitionParProfesseur::AffecterDisciplineSelection()
{
    if (!frpp::Modifiable(ProfesseursSelectionnes()))
        return;
    AffecterDisciplineProfesseurs();
    MarquerBaseModifiee();
    ListeDesProfesseurs->Liste()->Invalidate();
}

// The counterpart of AffecterDisciplineSelection for the HSMax column, with the same guard and the
// same repaint.
void TFicheRepartitionParProfesseur::AffecterHSMaxSelection()
{
    if (!frpp::Modifiable(ProfesseursSelectionnes()))
        return;
    AffecterHSMaxProfesseurs();
    ListeDesProfesseurs->Liste()->Invalidate();
}

// ---- Layout ---------------------------------------------------------------------------------------------------

void TFicheRepartitionParProfesseur::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // Kept before the layout, because AjusterColonnes takes widths and font from it. The clamp
    // keeps it in the range of the width tables.
    FTaille = std::clamp<uint8_t>(tailles.EtapeLargeur, 1, 7);
    Services->FixerTaille(FTaille);
    Disposer();
}

// Gives a list its font and widths for the current size, then stretches or narrows its columns to
// the width it has. The list must already have its geometry.
void TFicheRepartitionParProfesseur::AjusterColonnes(TQxSkinListe* liste, const std::string& nom)
{
    const std::vector<TLargeurColonneRepartition> bornes = ColonnesRepartitionParProfesseur(nom, FTaille);
    // Hidden while its columns change; its own flag, not the parents'.
    const bool visible = !liste->isHidden();
    liste->hide();
    QFont f = liste->Liste()->font();
    f.setPointSize(TaillePoliceRepartitionParProfesseur(FTaille, frpp::GrandePolice()));
    liste->Liste()->setFont(f);
    std::vector<int32_t> largeurs;
    for (const TLargeurColonneRepartition& c : bornes) {
        // Starting again from the initial widths each time keeps successive resizes from adding
        // up, and makes the needed width read below match these columns.
        liste->AffecterLargeurColonneNommee(c.Colonne, c.Initiale);
        largeurs.push_back(c.Initiale);
    }
    int32_t colonnes = 0;
    for (int32_t l : largeurs)
        colonnes += l;
    // What the list needs beyond its columns is obtained by subtraction: a need of 275 with
    // columns totalling 255 leaves 20 as the fixed part.
    AjusterLargeursColonnes(largeurs, bornes, liste->LargeurNecessaire() - colonnes, liste->width());
    for (size_t i = 0; i < bornes.size(); ++i)
        liste->AffecterLargeurColonneNommee(bornes[i].Colonne, largeurs[i]);
    liste->setVisible(visible);
}

// Lays out the whole panel: rectangles first, then captions, column widths and finally the labels.
// It runs on each resize and from Placer.
void TFicheRepartitionParProfesseur::Disposer()
{
    // The panel has a border of 2 pixels, so places are computed inside it and then shifted by its
    // corner.
    const QRect client = PanelRepartitionParProfesseur->rect().adjusted(2, 2, -2, -2);
    const QFontMetrics m(BtnValiderAffectation->font());
    const int32_t marge = 16;
    // Caption widths are measured here and passed in, which leaves the computation free of fonts.
    // The 16 pixels added to each are the room around the text.
    const TDispositionRepartitionParProfesseur d = DisposerRepartitionParProfesseur(
        client.width(), client.height(),
        m.horizontalAdvance(QString::fromStdString(TraduireCle("FicAffRepartitionParProfesseurValider"))) + marge,
        m.horizontalAdvance(QString::fromStdString(TraduireCle("FicAffRepartitionParProfesseurLancerCourt"))) + marge);
    const QPoint o = client.topLeft();
    TitreCaracteristiqueProf->setGeometry(d.TitreCaracteristiques.translated(o));
    ListeDesProfesseurs->setGeometry(d.Professeurs.translated(o));
    ListeMatieres->setGeometry(d.Matieres.translated(o));
    ListeNiveaux->setGeometry(d.Niveaux.translated(o));
    ListeProfsIncompatibles->setGeometry(d.Collegues.translated(o));
    TitreListeProfAAffecter->setGeometry(d.TitreServices.translated(o));
    ListeRegroupement->setGeometry(d.Services.translated(o));
    const std::tuple<TQxbsSkinButton*, QRect, const char*, const char*> boutons[] = {
        {BtnRegrouperPour1Prof, d.Regrouper, "FicAffRepartitionParProfesseurRegrouper",
         "FicAffRepartitionParProfesseurRegrouperCourt"},
        {BtnRepartirSurPlusieursProfs, d.Repartir, "FicAffRepartitionParProfesseurRepartir",
         "FicAffRepartitionParProfesseurRepartirCourt"},
        {BtnEnleverduregroupement, d.Enlever, "FicAffRepartitionParProfesseurEnlever",
         "FicAffRepartitionParProfesseurEnleverCourt"},
    };
    // A caption that does not fit with its margin is replaced by the short one. In a button of 233
    // pixels, a text of 220 needs 236 and is shortened. The choice is made again at each layout,
    // so the long caption returns when there is room.
    for (const auto& [b, r, cle, court] : boutons) {
        b->setGeometry(r.translated(o));
        const QString texte = QString::fromStdString(TraduireCle(cle));
        b->SetCaption(m.horizontalAdvance(texte) + marge > r.width() ? QString::fromStdString(TraduireCle(court))
                                                                       : texte);
    }
    // This caption does not follow its own width: it was settled with the validation button's,
    // when their row was shared out.
    BtnLancerAffectation->setGeometry(d.Lancer.translated(o));
    BtnLancerAffectation->SetCaption(QString::fromStdString(TraduireCle(
        d.LancerCourt ? "FicAffRepartitionParProfesseurLancerCourt" : "FicAffRepartitionParProfesseurLancer")));
    BtnValiderAffectation->setGeometry(d.Valider.translated(o));
    // Comes after the geometry, since the columns are fitted to each list's present width. The
    // labels follow last because they depend on the final lists.
    AjusterColonnes(ListeDesProfesseurs, "professeurs");
    AjusterColonnes(ListeMatieres, frpp::ListeMat);
    AjusterColonnes(ListeNiveaux, frpp::ListeNiv);
    AjusterColonnes(ListeProfsIncompatibles, frpp::ListeCol);
    AjusterColonnes(ListeRegroupement, "services");
    PlacerMemos();
}

void InscrireFicheRepartitionParProfesseur()
{
    // Registers how to build the display under its class name; nothing is created until the given
    // function is called.
    InscrireClasseAffichage("TFicheRepartitionParProfesseur",
                            [] { return std::make_unique<TFicheRepartitionParProfesseur>(); });
}
