/*
 * Lays out and draws a grid of subjects by classes, in which a cell is split into one sub-cell per
 * service. Donnees copies the display's rows into plain texts, DisposerLignes measures the room
 * they have, and TConstructeur turns them into a flat list of lines, paged by multiples of R, with
 * the classes cut into blocks. A sub-cell whose text is too wide gets a number instead, and
 * TRenvois keeps its content for the explanatory lines at the end. DefinirColonnes uses the block
 * size stored by DisposerLignes, so the layout has to come first. The two drawing methods work
 * from the current line alone, each row's first line painting the frames for the whole row.
 */
#include "forecast/ui/FicImpPreparationAlignement.h"

#include "forecast/ui/FicAffPreparationAlignement.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fic_imp_preparation_alignement {

// Text is measured at this resolution (dots per inch) while the lines are built.
constexpr double Resolution = 600;

TParametresFicheImpListe Parametres()
{
    // A header and one subject line.
    TParametresFicheImpListe p =
        ParametresImpPrevision("FicImpPreparationAlignementTitreFenetre", "FicImpPreparationAlignementTitre", 460, 2);
    p.Largeur = 570;
    return p;
}

std::string TexteDuree(double jours) { return TOutilDuree::DureeEnHeuresEtMinutes(TypeDuree{jours}); }

// Shared by the sub-cell's text and the row's total, so that both count the same three parts.
double DureeTotale(const TServicePrevisionnel& s) { return s.DureeClasse + s.DureeDedoublee + s.DureeReduite; }

// Lines of at most `largeur`, broken at spaces; a word wider than the room stands alone.
std::vector<std::string> Decouper(const std::string& texte, int32_t largeur,
                                  const std::function<int32_t(const std::string&)>& mesure)
{
    // With room for 8 characters of equal width, "un deux trois" gives "un deux " and "trois". The
    // space after a word stays with it and counts in the measure.
    std::vector<std::string> lignes;
    std::string courante;
    size_t i = 0;
    while (i < texte.size()) {
        const size_t fin = texte.find(' ', i);
        const std::string mot = texte.substr(i, fin == std::string::npos ? std::string::npos : fin - i + 1);
        i = fin == std::string::npos ? texte.size() : fin + 1;
        const std::string essai = courante + mot;
        // The test on `courante` keeps an over-wide first word from leaving an empty line before
        // it.
        if (!courante.empty() && mesure(essai) > largeur) {
            lignes.push_back(courante);
            courante = mot;
        } else {
            courante = essai;
        }
    }
    // An empty text still gives one empty line, so the result always has a first piece.
    if (!courante.empty() || lignes.empty())
        lignes.push_back(courante);
    return lignes;
}

// A service's content and its reference number; 0 means that the content is printed in the cell
// itself, as numbers start at 1.
struct TCase {
    TContenuSousCase Contenu;
    uint32_t Renvoi = 0;
};

// Builds the lines in print order, the page position being Lignes.size() % G.R. It keeps
// references to the data, the geometry and the references table, and fills the last of these as it
// goes, so all three must outlive it.
class TConstructeur {
public:
    TConstructeur(const TDonneesImpAlignement& d, const TGeometrieImpAlignement& g, TRenvois& r)
        : D(d), G(g), Renvois(r)
    {
    }

    std::vector<TLigneImpAlignement> Construire()
    {
        const uint32_t classes = uint32_t(D.Classes.size());
        // Checked before anything else because R is the divisor in every page test.
        if (classes == 0 || G.R == 0)
            return {};
        const uint32_t n = std::max<uint32_t>(1, G.N);
        // Both bounds are positions counted from 1 and included: 12 classes in blocks of 5 give
        // 1-5, 6-10 and 11-12.
        uint32_t premiere = 1, derniere = std::min(n, classes);
        uint32_t blocs = 0;
        for (;;) {
            ++blocs;
            for (const TRangeeAlignementImp& rangee : D.Rangees) {
                // The sub-cells come before the line count, since one replaced by a reference no
                // longer adds to the row's height. References are also numbered here, hence in
                // print order.
                ConstruireCases(rangee, premiere, derniere);
                if (EnDebutDePage())
                    AjouterLigneEntete(premiere, derniere);
                const uint32_t L = NombreLignesRangee();
                // A row that cannot fit below the header alone is not moved to a page of its header only.
                if (AtteintFinDePage(L) && Lignes.size() % G.R != 1) {
                    CompleterPage();
                    AjouterLigneEntete(premiere, derniere);
                }
                for (uint32_t i = 1; i <= L; ++i)
                    AjouterLigneMatiere(rangee, i, L, premiere);
            }
            if (derniere >= classes)
                break;
            // Each further block of classes starts on a new page and goes through all the subjects
            // again.
            CompleterPage();
            premiere = derniere + 1;
            derniere = std::min(derniere + n, classes);
        }
        // After a single block, one blank line separates the references from the grid. After
        // several, they start on a page of their own. Nothing is added when the grid has just
        // filled a page.
        if (Renvois.NombreRenvois() > 0) {
            if (!EnDebutDePage()) {
                if (blocs > 1)
                    CompleterPage();
                else
                    Lignes.emplace_back();
            }
            AjouterLignesRenvois();
        }
        return std::move(Lignes);
    }

private:
    bool EnDebutDePage() const { return Lignes.size() % G.R == 0; }
    // Reaching the last line of the page already counts. With R = 40 and 37 lines placed, a row of
    // 3 lines is moved to the next page; with 36 placed it stays.
    bool AtteintFinDePage(uint32_t L) const
    {
        for (uint32_t i = 1; i <= L; ++i)
            if ((Lignes.size() + i) % G.R == 0)
                return true;
        return false;
    }
    // Does nothing at the start of a page, so calling it twice cannot add a blank page.
    void CompleterPage()
    {
        while (!EnDebutDePage())
            Lignes.emplace_back();
    }

    void ConstruireCases(const TRangeeAlignementImp& rangee, uint32_t premiere, uint32_t derniere)
    {
        Cases.clear();
        for (uint32_t c = premiere; c <= derniere; ++c) {
            std::vector<TCase> cellule;
            // Class positions start at 1 and the row's cells at 0. A row with fewer cells than
            // classes leaves the remaining ones empty.
            if (c - 1 < rangee.Cellules.size()) {
                const auto& contenus = rangee.Cellules[c - 1];
                const int32_t s = int32_t(contenus.size());
                // The sub-cells share the class column equally, each losing a margin on both
                // sides: a column of 1200 with 2 services and a margin of 10 leaves 580 for each.
                const int32_t largeur = s > 0 ? int32_t(std::trunc(double(G.LargeurClasse) / s - 2.0 * G.Marge)) : 0;
                // A number is asked for only when the content overflows, so the final list holds
                // nothing that is already readable in the grid.
                for (const TContenuSousCase& contenu : contenus)
                    cellule.push_back({contenu, Deborde(contenu, largeur) ? Renvois.NumeroRenvoi(contenu) : 0});
            }
            Cases.push_back(std::move(cellule));
        }
    }

    // A line wider than the sub-cell (the first with room for a mark when there is one).
    bool Deborde(const TContenuSousCase& contenu, int32_t largeur) const
    {
        // One line that is too wide is enough to send the whole content to a reference; it is
        // never half printed.
        for (uint32_t i = 1; i <= contenu.NombreLignes(); ++i) {
            std::string ligne = contenu.Ligne(i);
            if (i == 1 && contenu.Marques != 0)
                ligne += "X";
            if (G.Largeur(ligne) > largeur)
                return true;
        }
        return false;
    }

    uint32_t NombreLignesRangee() const
    {
        // Sub-cells with a reference print only their number and are left out. A cell of 3 lines
        // beside a referenced one of 6 gives a row of 3 lines, and a row without any text still
        // has one.
        uint32_t L = 1;
        for (const auto& cellule : Cases)
            for (const TCase& c : cellule)
                if (c.Renvoi == 0)
                    L = std::max(L, c.Contenu.NombreLignes());
        return L;
    }

    void AjouterLigneEntete(uint32_t premiere, uint32_t derniere)
    {
        TLigneImpAlignement l;
        l.Genre = GenreLigneAlignement::Entete;
        l.Libelle = D.TitreMatiere;
        // The total belongs to the whole row, so it appears only in the block that starts with the
        // first class.
        if (premiere == 1 && D.AvecTotal) {
            l.Total = D.TitreTotal;
            l.TotalImprime = true;
        }
        for (uint32_t c = premiere; c <= derniere; ++c)
            l.Classes.push_back(D.Classes[c - 1]);
        Lignes.push_back(std::move(l));
    }

    void AjouterLigneMatiere(const TRangeeAlignementImp& rangee, uint32_t i, uint32_t L, uint32_t premiere)
    {
        TLigneImpAlignement l;
        l.Genre = GenreLigneAlignement::Matiere;
        // Only the first line carries the label, the total and the row's height; the drawing
        // methods rely on this to paint cells that are L lines tall.
        if (i == 1) {
            l.Libelle = rangee.Libelle;
            l.PremiereLigne = true;
            l.LignesRangee = L;
            if (premiere == 1 && D.AvecTotal) {
                l.Total = rangee.Total;
                l.TotalImprime = true;
            }
        }
        // The values of a sub-cell are, in order: text, colour, reference, marks and empty flag. A
        // class without a service gets one white sub-cell flagged as empty, so its place in the
        // grid is still framed.
        for (const auto& cellule : Cases) {
            std::vector<TSousCaseAlignement> sous;
            if (cellule.empty())
                sous.push_back({std::string(), clWhite, 0, 0, true});
            // Colour and reference are repeated on each line of the row. A content shorter than
            // the row gives empty texts for its last lines.
            for (const TCase& c : cellule) {
                if (c.Renvoi != 0)
                    sous.push_back({std::string(), c.Contenu.Couleur, c.Renvoi, 0, false});
                else
                    sous.push_back({c.Contenu.Ligne(i), c.Contenu.Couleur, 0, c.Contenu.Marques, false});
            }
            l.Cases.push_back(std::move(sous));
        }
        Lignes.push_back(std::move(l));
    }

    void AjouterLignesRenvois()
    {
        for (uint32_t n = 1; n <= Renvois.NombreRenvois(); ++n) {
            std::string texte;
            TColor couleur = clWhite;
            Renvois.TexteRenvoi(n, texte, couleur);
            // The number is part of the wrapped text, so it counts in the width of the first
            // piece.
            const std::vector<std::string> morceaux =
                Decouper("(" + std::to_string(n) + ")  " + texte, G.LargeurRenvoi, G.Largeur);
            for (size_t k = 0; k < morceaux.size(); ++k) {
                TLigneImpAlignement l;
                l.Genre = GenreLigneAlignement::Renvoi;
                l.Libelle = morceaux[k];
                // Only the first piece shows the service's colour; the squares of the following
                // pieces are white.
                l.Couleur = k == 0 ? couleur : clWhite;
                Lignes.push_back(std::move(l));
            }
        }
    }

    const TDonneesImpAlignement& D;
    const TGeometrieImpAlignement& G;
    TRenvois& Renvois;
    // The sub-cells of the row in progress, one list for each class of the current block, rebuilt
    // by ConstruireCases.
    std::vector<std::vector<TCase>> Cases;
    std::vector<TLigneImpAlignement> Lignes;
};

// A square against the right edge, at the top or the bottom. QRect's right() is the last pixel
// inside, hence the + 1: for a cell covering 0 to 99 and a side of 20, the square covers 80 to 99.
QRect Carre(const QRect& cellule, int32_t cote, bool enHaut)
{
    return QRect(cellule.right() - cote + 1, enHaut ? cellule.top() : cellule.bottom() - cote + 1, cote, cote);
}

} // namespace fic_imp_preparation_alignement
namespace fipa = fic_imp_preparation_alignement;

// ---- contents and references ----

bool TContenuSousCase::EstEgal(const TContenuSousCase& autre) const
{
    // Decides whether two sub-cells share a reference. The teachers are compared in order, so the
    // same names listed differently make two references.
    return TexteVolume == autre.TexteVolume && Professeurs == autre.Professeurs && Marques == autre.Marques &&
           Couleur == autre.Couleur;
}

uint32_t TContenuSousCase::NombreLignes() const
{
    // The hours take one line when present and each teacher takes one. An empty content still
    // counts as one line.
    return std::max<uint32_t>(1, uint32_t(Professeurs.size()) + (TexteVolume.empty() ? 0 : 1));
}

std::string TContenuSousCase::Ligne(uint32_t n) const
{
    if (!TexteVolume.empty()) {
        if (n == 1)
            return TexteVolume;
        --n;
    }
    return n >= 1 && n <= Professeurs.size() ? Professeurs[n - 1] : std::string();
}

uint32_t TRenvois::NumeroRenvoi(const TContenuSousCase& contenu)
{
    // The number is the position in the list plus one. Contents are only added at the end, so a
    // number already given stays valid.
    for (size_t i = 0; i < FContenus.size(); ++i)
        if (FContenus[i].EstEgal(contenu))
            return uint32_t(i + 1);
    FContenus.push_back(contenu);
    return uint32_t(FContenus.size());
}

bool TRenvois::TexteRenvoi(uint32_t n, std::string& texte, TColor& couleur) const
{
    // For a number out of range, both output arguments keep the values the caller gave them.
    if (n == 0 || n > FContenus.size())
        return false;
    const TContenuSousCase& c = FContenus[n - 1];
    // Hours V, teachers A and B and both marks give "V A, B (R) (D)": the content that did not fit
    // in the cell, on a single line.
    texte = c.TexteVolume.empty() ? std::string() : c.TexteVolume + " ";
    for (size_t i = 0; i < c.Professeurs.size(); ++i)
        texte += (i == 0 ? "" : ", ") + c.Professeurs[i];
    if (c.Marques & MarquesAlignement::Reduite)
        texte += " (R)";
    if (c.Marques & MarquesAlignement::Dedoublee)
        texte += " (D)";
    couleur = c.Couleur;
    return true;
}

std::vector<TLigneImpAlignement> ConstruireImpressionAlignement(const TDonneesImpAlignement& donnees,
                                                                const TGeometrieImpAlignement& geometrie,
                                                                TRenvois& renvois)
{
    return fipa::TConstructeur(donnees, geometrie, renvois).Construire();
}

// ---- the form ----

TFicheImpPreparationAlignement::TFicheImpPreparationAlignement(QWidget* owner)
    : TFicheImpPrevision(fipa::Parametres(), "CadreAlignement", 64, owner)
{
    // Nothing to print without a subject row or without a class.
    if (LignesMatieres().empty() || ClassesAlignement().Nombre == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");

    // The label and the combo are given a parent widget, which deletes them under Qt's ownership
    // rules.
    FLabelClasses = new QLabel(FCadre.Disposition());
    FLabelClasses->setObjectName(QStringLiteral("LabelNombreClassesPage"));
    FLabelClasses->move(10, 18);
    FCombo = new TQxbsSkinComboBox(FCadre.Disposition());
    FCombo->setObjectName(QStringLiteral("ComboBoxNombreClassesPage"));
    // Item i - 1 shows the number i; OptionsChargees relies on this to select the count by its
    // index.
    for (int32_t i = 1; i <= 10; ++i)
        FCombo->addItem(QString::number(i));
    FCombo->setGeometry(300, 14, 60, 21);
    // Connected only once the items are in: Qt selects the first item added to an empty combo, and
    // the handler would then write 1 into the option.
    QObject::connect(FCombo, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxNombreClassesPageExit(); });
    FCadre.Ajouter(FCadre.Contenu(),
                   {{"CBNomProfesseur", 10, 18, 250, "FicImpPreparationAlignementNomProfesseurs", "AvecNomProfesseur",
                     FOptions.AvecNomProfesseur},
                    {"CBVolumeHoraire", 10, 40, 250, "FicImpPreparationAlignementVolumeHoraire", "AvecVolumeHoraire",
                     FOptions.AvecVolumeHoraire},
                    {"CBHeuresEffReduit", 270, 18, 250, "FicImpPreparationAlignementAvecEffReduit",
                     "AvecHeuresEffReduit", FOptions.AvecHeuresEffReduit},
                    {"CBHeuresEffDedoublement", 270, 40, 250, "FicImpPreparationAlignementAvecEffDed",
                     "AvecHeuresEffDedoublement", FOptions.AvecHeuresEffDedoublement}},
                   true);
}

TFicheImpPreparationAlignement::~TFicheImpPreparationAlignement() = default;

// The count is limited to the combo's range, so a stored 0 becomes 1 and a stored 25 becomes 10,
// and the index chosen later always exists.
void TFicheImpPreparationAlignement::ChargerOptionsFiche(TProprietes& p)
{
    // Read before the boxes: choosing the combo's item writes the count back.
    FOptions.NombreMaxClassesParPage = std::clamp(p.LireEntier("NombreMaxClassesParPage", 5), 1, 10);
    TFicheImpLignesAvecOptions::ChargerOptionsFiche(p);
}

void TFicheImpPreparationAlignement::OptionsChargees()
{
    // The text is set before the label is measured, since the combo is placed 8 pixels after the
    // label's real width.
    FLabelClasses->setText(TexteTraduit("FicImpPreparationAlignementClassePage"));
    FLabelClasses->adjustSize();
    FCombo->move(FLabelClasses->x() + FLabelClasses->width() + 8, FCombo->y());
    FCombo->setCurrentIndex(FOptions.NombreMaxClassesParPage - 1);
}

void TFicheImpPreparationAlignement::ComboBoxNombreClassesPageExit()
{
    bool ok = false;
    const int32_t n = FCombo->currentText().toInt(&ok);
    // A text that is not a number of at least 1 leaves the previous count in place.
    if (ok && n >= 1)
        FOptions.NombreMaxClassesParPage = n;
}

void TFicheImpPreparationAlignement::EnregistrerOptionsFiche(TProprietes& p)
{
    TFicheImpLignesAvecOptions::EnregistrerOptionsFiche(p);
    // Without this test, a form whose options were never read would store its initial count over
    // the saved one.
    if (OptionsLues())
        p.Ajouter("NombreMaxClassesParPage", ValeurEntier(FOptions.NombreMaxClassesParPage));
}

uint32_t TFicheImpPreparationAlignement::ClassesParBloc() const
{
    // The count cannot exceed the number of classes, so 3 classes with a limit of 5 give three
    // wider columns. It is at least 1 because the layout divides by it.
    return std::max<uint32_t>(1, std::min<uint32_t>(ClassesAlignement().Nombre,
                                                    uint32_t(std::max(1, FOptions.NombreMaxClassesParPage))));
}

// Builds a copy made of texts, so the layout does not read the services again. The class names
// follow the order of ClassesAlignement, and a row's cells must follow it too, as both are matched
// by index.
TDonneesImpAlignement TFicheImpPreparationAlignement::Donnees() const
{
    TDonneesImpAlignement d;
    // The hours option also controls the total column, which in turn changes the width of the
    // subject column.
    d.AvecTotal = FOptions.AvecVolumeHoraire;
    d.TitreMatiere = TraduireCle("WinConstMatiere");
    d.TitreTotal = TraduireCle("WinConstTotal");
    const TListeCardinaux& classes = ClassesAlignement();
    for (uint32_t i = 0; i < classes.Nombre; ++i)
        d.Classes.push_back(NomClasse(ClasseALaPositionAlignement(classes.Elements[i])));
    const auto& professeurs = ProfesseursDesServices();
    for (const TLigneMatiereAlignement& ligne : LignesMatieres()) {
        TRangeeAlignementImp r;
        r.Libelle = LibelleMatiere(ligne.Matiere);
        // Added up over all the classes of the row, so the total in the first block also counts
        // the classes printed in later blocks.
        double total = 0;
        for (size_t c = 0; c < ligne.Cellules.size(); ++c) {
            std::vector<TContenuSousCase> contenus;
            for (size_t k = 0; k < ligne.Cellules[c].size(); ++k) {
                const uint32_t service = ligne.Cellules[c][k];
                const TServicePrevisionnel s = LireServicePrevisionnel(service);
                total += fipa::DureeTotale(s);
                TContenuSousCase contenu;
                // The colours run parallel to the services. A missing entry or the "none" value
                // leaves the content's default background.
                const uint32_t couleur =
                    k < ligne.Couleurs[c].size() ? ligne.Couleurs[c][k] : CouleurAlignementAucune;
                if (couleur != CouleurAlignementAucune)
                    contenu.Couleur = TColor(couleur);
                // A mark needs both its option and a duration above zero, so a service can carry
                // none, one or both.
                if (FOptions.AvecHeuresEffReduit && s.DureeReduite > 0)
                    contenu.Marques |= MarquesAlignement::Reduite;
                if (FOptions.AvecHeuresEffDedoublement && s.DureeDedoublee > 0)
                    contenu.Marques |= MarquesAlignement::Dedoublee;
                if (FOptions.AvecVolumeHoraire)
                    contenu.TexteVolume = fipa::TexteDuree(fipa::DureeTotale(s));
                // A service without an entry has no teacher line, and a position that resolves to
                // 0 is skipped.
                if (FOptions.AvecNomProfesseur)
                    if (const auto it = professeurs.find(service); it != professeurs.end())
                        for (uint32_t position : it->second)
                            if (const uint32_t prof = ProfesseurALaPositionAlignement(position); prof != 0)
                                contenu.Professeurs.push_back(NomProfesseur(prof));
                contenus.push_back(std::move(contenu));
            }
            r.Cellules.push_back(std::move(contenus));
        }
        r.Total = fipa::TexteDuree(total);
        d.Rangees.push_back(std::move(r));
    }
    return d;
}

std::vector<TLigneImpAlignement> TFicheImpPreparationAlignement::DisposerLignes(uint32_t R)
{
    // Starts from an empty table at each layout; otherwise a second one would go on numbering
    // after the first and list old contents.
    FRenvois = TRenvois();
    TQRVCLReport& r = Rapport();
    FClassesBloc = ClassesParBloc();
    const double W = r.LargeurImprimable;
    // With the total, the subject column takes a quarter of the page, otherwise a fifth. For 190
    // mm and 5 classes, each class gets 28.5 mm or 30.4 mm. DefinirColonnes repeats these
    // fractions, and they must stay equal, or texts would be measured for a width other than the
    // drawn one.
    const double W1 = W / (FOptions.AvecVolumeHoraire ? 4 : 5);
    const double Wc = (W - W1) / FClassesBloc;
    // Without a known line height, the page height is shared between the R lines; the minimum of 1
    // avoids a division by zero.
    const double H = r.HauteurLigne > 0 ? r.HauteurLigne : r.HauteurImprimable / std::max<uint32_t>(1, R);
    // Converts millimetres to dots at the measuring resolution: 25.4 mm gives 600 and 28.5 mm
    // gives 673.
    const auto pixels = [](double mm) { return int32_t(std::lround(mm * fipa::Resolution / 25.4)); };
    QFont police(QString::fromStdString(r.PoliceNom));
    // A point is 1/72 inch, so 9 points make 75 dots. Text and columns are thus measured in the
    // same unit.
    police.setPixelSize(std::max(1, int32_t(std::lround(r.PoliceTaille * fipa::Resolution / 72))));
    const QFontMetricsF mesure(police);
    TGeometrieImpAlignement g;
    g.R = R;
    g.N = FClassesBloc;
    g.LargeurClasse = pixels(Wc);
    // The same twelfth of the line height as the inset used by DessinerColonneClasse.
    g.Marge = pixels(H / 12);
    // One line height is taken off for the coloured square drawn before the text of a reference.
    g.LargeurRenvoi = pixels(W - H);
    // Captures the local font metrics by reference, so `g` must not be kept after this method
    // returns. Rounding up makes a partly covered dot count as used.
    g.Largeur = [&mesure](const std::string& texte) {
        return int32_t(std::ceil(mesure.horizontalAdvance(QString::fromStdString(texte))));
    };
    return ConstruireImpressionAlignement(Donnees(), g, FRenvois);
}

void TFicheImpPreparationAlignement::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const double W = Rapport().LargeurImprimable * 10;
    const double W1 = W / (FOptions.AvecVolumeHoraire ? 4 : 5);
    const uint32_t n = std::max<uint32_t>(1, FClassesBloc);
    // The painter's state is saved around each column, so a font or pen set for one cell does not
    // carry over to the next.
    bande.AjouterColonne(0, 255, W1, [this](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& c, QRect& r) {
        c.save();
        DessinerColonneMatiere(b, ligne, etat, c, r);
        c.restore();
    });
    // `k` is captured by value: each callback needs its own column number, and the loop variable
    // is gone when it runs.
    for (uint32_t k = 1; k <= n; ++k)
        bande.AjouterColonne(0, 255, (W - W1) / n,
                             [this, k](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& c, QRect& r) {
                                 if (!etat.LigneLue || FCourante == nullptr)
                                     return;
                                 c.save();
                                 DessinerColonneClasse(b, ligne, c, r, int32_t(k));
                                 c.restore();
                             });
}

// Draws the first column, as well as what spans the whole page from it: the level heading on the
// fixed line and the references.
void TFicheImpPreparationAlignement::DessinerColonneMatiere(TQRVCLBande& bande, uint32_t ligne,
                                                            const TEtatLigne& etat, QPainter& canevas,
                                                            const QRect& rect)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    const uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    if (etat.LigneFixe) {
        QRect r = rect;
        bande.RectColonnes(r, 1, bande.RecupereNombreColonnes());
        std::string niveau;
        // Two values are not levels: 0 for all of them and a special one for classes chosen by
        // hand. They must be handled before the lookup of a level's name.
        if (NiveauAlignement == 0)
            niveau = TraduireCle("FicAffPreparationAlignementTousLesNiveaux");
        else if (NiveauAlignement == NiveauAlignementChoixManuel)
            niveau = TraduireCle("FicAffPreparationAlignementSelectionClasse");
        else
            niveau = LibelleNiveau(NiveauAlignement);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        TQRVCLBande::EcrireTexte(canevas, r,
                                 QString::fromStdString(TraduireCle("FicImpPreparationAlignementNiveau") + " : " + niveau),
                                 centre, true, QStringLiteral("."));
        return;
    }
    if (!etat.LigneLue || FCourante == nullptr)
        return;
    const TLigneImpAlignement& l = *FCourante;
    QRect r = rect;
    if (l.Genre == GenreLigneAlignement::Renvoi) {
        bande.RectColonnes(r, 1, bande.RecupereNombreColonnes());
        // The square is as wide as the line is high, then reduced; the text starts one line height
        // to the right, in keeping with LargeurRenvoi.
        QRect carre(r.left(), r.top(), r.height(), r.height());
        TQRVCLReport::CarreCentre(carre, 0.8);
        bande.PeindreFond(canevas, carre, l.Couleur, true);
        TQRVCLBande::TracerBordures(canevas, carre, B::Toutes, clBlack);
        bande.AppliquerPolice(canevas, clBlack, false, false);
        TQRVCLBande::EcrireTexte(canevas, r.adjusted(r.height(), 0, 0, 0), QString::fromStdString(l.Libelle),
                                 F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
        return;
    }
    // The later lines of a row draw nothing here, as the cell painted by the first one already
    // covers them.
    if (l.Genre != GenreLigneAlignement::Entete && !(l.Genre == GenreLigneAlignement::Matiere && l.PremiereLigne))
        return;
    if (l.Genre == GenreLigneAlignement::Matiere)
        bande.RectLignes(r, int32_t(ligne), int32_t(ligne + std::max<uint32_t>(1, l.LignesRangee) - 1));
    QRect total = r;
    // The total's width is that of a sample text, measured after the font is set because
    // fontMetrics reads the painter's current font. With a right edge of 199 and a sample of 50,
    // the label ends at 149 and the total covers 150 to 199.
    if (l.TotalImprime) {
        bande.AppliquerPolice(canevas, clBlack, false, false);
        const int32_t largeur = canevas.fontMetrics().horizontalAdvance(QStringLiteral("i999h99i"));
        r.setRight(rect.right() - largeur);
        total.setLeft(r.right() + 1);
    }
    const bool entete = l.Genre == GenreLigneAlignement::Entete;
    // Headers are centred, while a subject's name stays at the top of its cell, level with the
    // first line of the class cells.
    bande.DessinerCellule(canevas, r, QString::fromStdString(l.Libelle),
                          entete ? centre : uint16_t(F::Gauche | F::Haut | F::LigneSeule), B::Toutes, clSilver, true,
                          false, clBlack, true);
    if (l.TotalImprime)
        bande.DessinerCellule(canevas, total, QString::fromStdString(l.Total),
                              entete ? centre : uint16_t(F::Centre | F::Haut | F::LigneSeule), B::Toutes,
                              entete ? clSilver : clWhite, entete, false, clBlack, true);
}

// Called only after DefinirColonnes has checked FCourante. The last block may have fewer classes
// than columns, so each index is tested and the extra columns stay blank.
void TFicheImpPreparationAlignement::DessinerColonneClasse(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                                           const QRect& rect, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    const TLigneImpAlignement& l = *FCourante;
    const size_t k = size_t(colonne - 1);
    if (l.Genre == GenreLigneAlignement::Entete) {
        if (k < l.Classes.size())
            bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Classes[k]),
                                  F::Centre | F::CentreVertical | F::LigneSeule, B::Toutes, clSilver, true, false,
                                  clBlack, true);
        return;
    }
    if (l.Genre != GenreLigneAlignement::Matiere || k >= l.Cases.size())
        return;
    const std::vector<TSousCaseAlignement>& cases = l.Cases[k];
    const uint32_t nombre = uint32_t(cases.size());
    const int32_t hauteur = rect.height();
    // `rangee` is extended to the full height of the row for the frames, while `rect` remains the
    // single line used for the text.
    QRect rangee = rect;
    if (l.PremiereLigne)
        bande.RectLignes(rangee, int32_t(ligne), int32_t(ligne + std::max<uint32_t>(1, l.LignesRangee) - 1));
    for (uint32_t i = 0; i < nombre; ++i) {
        const TSousCaseAlignement& s = cases[i];
        int32_t gauche = 0, largeur = 0;
        // Gives the offset and width of sub-cell i; the offset is relative to the left of the
        // class column.
        PartieDeCellule(rect.width(), nombre, i, gauche, largeur);
        // Background and frames are painted once, at full height, on the row's first line. The
        // later lines only add text, so they must be drawn after it or the background would cover
        // them.
        if (l.PremiereLigne) {
            const QRect partie(rect.left() + gauche, rangee.top(), largeur, rangee.height());
            bande.PeindreFond(canevas, partie, s.Couleur, true);
            TQRVCLBande::TracerBordures(canevas, partie, B::Toutes, clBlack);
            const int32_t retrait = hauteur / 12;
            if (!s.Vide)
                TQRVCLBande::TracerBordures(canevas, partie.adjusted(retrait, retrait, -retrait, -retrait), B::Toutes,
                                            clBlack);
            // A reference takes the place of the marks too; they are given in its explanatory
            // line.
            if (s.Renvoi != 0) {
                bande.AppliquerPolice(canevas, clBlack, false, false);
                QString texte = QStringLiteral("(") + QString::number(s.Renvoi) + QStringLiteral(")");
                const QRect zone = partie.adjusted(retrait, retrait, -retrait, -retrait);
                TQRVCLBande::AjusterPolice(canevas, texte, zone, 3, false, QString());
                TQRVCLBande::EcrireTexte(canevas, zone, texte, F::Centre | F::CentreVertical | F::LigneSeule, false,
                                         QString());
            } else if (s.Marques != 0) {
                const int32_t cote = std::max(1, hauteur / 2);
                const QRect dedans = partie.adjusted(retrait, retrait, -retrait, -retrait);
                bande.AppliquerPolice(canevas, clBlack, true, false);
                QFont petite = canevas.font();
                // Qt does not accept a pixel size of zero or less, hence the minimum.
                petite.setPixelSize(std::max(1, cote - 1));
                canevas.setFont(petite);
                const auto marque = [&](const QString& m, bool enHaut) {
                    TQRVCLBande::EcrireTexte(canevas, fipa::Carre(dedans, cote, enHaut), m,
                                             F::Centre | F::CentreVertical | F::LigneSeule, false, QString());
                };
                const bool r = s.Marques & MarquesAlignement::Reduite, d = s.Marques & MarquesAlignement::Dedoublee;
                if (r)
                    marque(QStringLiteral("R"), true);
                // D takes the top corner when it is alone and the bottom one when R is already at
                // the top, so they do not share a corner.
                if (d)
                    marque(QStringLiteral("D"), !r);
            }
        }
        // Runs on every line of the row and writes that line's own text: the hours or one teacher.
        if (!s.Vide && s.Renvoi == 0 && !s.Texte.empty()) {
            const QRect partie(rect.left() + gauche, rect.top(), largeur, rect.height());
            const int32_t retrait = hauteur / 12;
            bande.AppliquerPolice(canevas, clBlack, false, false);
            TQRVCLBande::EcrireTexte(canevas, partie.adjusted(retrait, 0, -retrait, 0), QString::fromStdString(s.Texte),
                                     F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
        }
    }
}

void InscrireFicheImpPreparationAlignement()
{
    // Registers the form by name; each call makes a new form and hands its ownership to the
    // caller.
    InscrireFabriqueImpression("TFicheImpPreparationAlignement", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpPreparationAlignement>();
    });
}
