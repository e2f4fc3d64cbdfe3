/*
 * Prints a portrait summary of stored results: a title, the seven criteria with their start, end
 * and step, a legend of the figures, then one line per requested result. ImprimerFichierResultats
 * works down the page with y on a grid derived from the page size, and TPageResultats does the
 * writing. A busy printer or an Exception shows a message and gives false.
 */
#include "printing/lists/WinPrLst.h"
#include "placement/solver/ContextePlacement.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/Exception.h"
#include "framework/base/Dictionnaire.h"
#include "placement/results/FichierResultats.h"
#include "placement/results/WinBoucl.h"
#include "printing/VCLPrint.h"

#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <string>

namespace {

QString Texte(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

// The criteria a line of the print shows, as numbers 1 to 9 of the multi-calculation.
constexpr std::array<int32_t, 7> CriteresImprimes = {1, 2, 3, 5, 6, 7, 9};

// What each of the figure columns A to K shows of a result.
int32_t Colonne(const TValeursResultat& v, int32_t colonne)
{
    static constexpr std::array<size_t, 11> index = {0, 1, 2, 3, 8, 9, 10, 5, IndexDemiJournees, 4, 6};
    return index[colonne] == IndexDemiJournees ? DemiJourneesAffichees(v) : v[index[colonne]];
}

struct TPageResultats {
    TVokPrinter& Imprimante;
    // The grid: C is the column width, X0 the left edge and U the line height. A page of 4800 x
    // 6600 pixels gives 240, 120 and 110.
    int32_t Largeur, Hauteur, C, X0, U;

    void Ecrire(int32_t x, int32_t y, const QString& texte) { Imprimante.Canvas().TextOut(x, y, texte); }
    void Police(int32_t hauteur, bool gras)
    {
        Imprimante.Canvas().Font.setPixelSize(std::max(hauteur, 1));
        Imprimante.Canvas().Font.setBold(gras);
    }
    void EnTetes(int32_t y)
    {
        for (int32_t i = 0; i < 11; ++i)
            Ecrire(X0 + i * C, y, QString(QChar(u'A' + i)));
        // Column 11 stays empty between letters and digits. The digit is the position in
        // CriteresImprimes, as in the list of criteria, so criterion 5 appears under 4.
        for (int32_t i = 0; i < int32_t(CriteresImprimes.size()); ++i)
            Ecrire(X0 + (12 + i) * C, y, QString::number(i + 1));
    }
};

} // namespace

bool ImprimerFichierResultats(const std::vector<uint32_t>& numeros)
{
    static const char* const legende[] = {
        "WinPrlStCNombreEchecsTotaux",          "WinPrLstANombreDechecs",
        "WinPrlstBNombreEchecsComplexes",       "WinPrlStDNombreTrousProfesseurs",
        "WinPrlstENombreTrousdemiHeure",        "WinPrlstFNombreTrousheureProfesseurs",
        "WinPrlstGNombreTrousInfHeureProfesseurs", "WinPrlstHNombreCoursIsolesProfesseurs",
        "WinPrlstINombreDemiJourneesProfesseurs", "WinPrlstJNombreTrousClasses",
        "WinPrlstKNombreCoursIsolesClasses"};
    const TTableResultats& table = TableResultats(ContextePlacement());
    TVokPrinter& imprimante = Printer();
    const auto refuser = [](const std::string& texte) {
        AfficherMessage(true, texte, TraduireCle("WinImpressionImpressionImpossible"), true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        return false;
    };
    // A document the printer is printing is not given up behind the user's back.
    if (imprimante.Printing())
        return refuser(TraduireCle("ImpressionMecanismeImprimanteOccupee"));
    // The job is portrait; the printer keeps its own orientation for the next prints.
    const int32_t orientation = imprimante.Orientation();
    // Declared outside the try block, so the orientation is put back on every way out and after
    // the document guard has gone.
    struct TRemettreOrientation {
        TVokPrinter& I;
        int32_t O;
        ~TRemettreOrientation() { I.SetOrientation(O); }
    } remettre{imprimante, orientation};
    try {
        imprimante.Title = TraduireCle("WinPrlstImpressionFichierResultat");
        // Must precede the reading of the page's width and height, which the whole grid depends
        // on.
        imprimante.SetOrientation(0);
        TGardeDocument document(imprimante);
        const int32_t largeur = imprimante.PageWidth(), hauteur = imprimante.PageHeight();
        TPageResultats p{imprimante, largeur, hauteur, largeur / 20, (largeur / 20) / 2, (hauteur / 30) / 2};
        TCanvas& canevas = imprimante.Canvas();

        p.Police(largeur / 30, true);
        const QString titre = Texte("WinPrlstLeFichierResultat") + QStringLiteral(" (") +
                              QString::fromStdString(table.CheminBase) + QStringLiteral(")");
        // TextWidth measures with the current font, so the title's font has to be set before this.
        p.Ecrire((largeur - canevas.TextWidth(titre)) / 2, hauteur / 30, titre);

        p.Police(largeur / 50, true);
        int32_t y = 5 * (hauteur / 30) / 2;
        p.Ecrire(p.X0, y, Texte("WinPrlstCRITERES"));
        p.Ecrire(p.X0 + 12 * p.C, y, Texte("WinPrlstDEBUT"));
        p.Ecrire(p.X0 + 14 * p.C, y, Texte("WinPrlstFIN"));
        p.Ecrire(p.X0 + 16 * p.C, y, Texte("WinPrlstPAS"));
        y += 3 * p.U / 2;
        int32_t sixieme = y;
        for (size_t i = 0; i < CriteresImprimes.size(); ++i, y += p.U) {
            const TCritereMultiCalcul& critere = CritereMultiCalcul(ContextePlacement(), CriteresImprimes[i]);
            p.Ecrire(p.X0, y, QString::number(i + 1) + QStringLiteral(" : ") + QString::fromStdString(critere.Libelle));
            p.Ecrire(p.X0 + 12 * p.C, y, QString::number(critere.Minimum));
            p.Ecrire(p.X0 + 14 * p.C, y, QString::number(critere.Maximum));
            p.Ecrire(p.X0 + 16 * p.C, y, QString::number(critere.Pas));
            // The statistics are placed from the sixth criterion's line, not from the end of the
            // list. With U = 110 and that line at 1265, their heading falls at 1595, two lines
            // below the seventh criterion, and the legend starts at 1760.
            if (i == 5)
                sixieme = y;
        }
        p.Ecrire(p.X0, sixieme + 3 * p.U, Texte("WinPrlstSTATISTIQUES"));
        y = sixieme + 9 * p.U / 2;
        for (size_t i = 0; i < std::size(legende); ++i, y += p.U)
            p.Ecrire(p.X0, y, Texte(legende[i]));
        y += 3 * p.U - p.U;
        p.EnTetes(y);
        p.Police(largeur / 50, false);
        y += p.U;
        for (uint32_t numero : numeros) {
            const size_t rang = table.RangDe(numero);
            // A number the table does not hold is skipped without leaving a blank line.
            if (rang >= table.Nombre())
                continue;
            const TValeursResultat& v = table.Ligne(rang).Valeurs;
            for (int32_t colonne = 0; colonne < 11; ++colonne)
                p.Ecrire(p.X0 + colonne * p.C, y, QString::number(Colonne(v, colonne)));
            // Criteria count from 1 and their values from IndexPremierCritere: criterion 5, fourth
            // in the list, is read at offset 4 and printed in column 15.
            for (size_t i = 0; i < CriteresImprimes.size(); ++i)
                p.Ecrire(p.X0 + int32_t(12 + i) * p.C, y,
                         QString::number(v[IndexPremierCritere + size_t(CriteresImprimes[i] - 1)]));
            // Goes on only if the next line fits entirely. On a height of 6600 with U = 110, a row
            // at 6270 is followed by one at 6380, which is the page's last.
            if (y + 2 * p.U < hauteur) {
                y += p.U;
            } else {
                imprimante.NewPage();
                // Headings are bold and rows are not, so the font is switched around them on each
                // new page.
                p.Police(largeur / 50, true);
                p.EnTetes(p.U);
                p.Police(largeur / 50, false);
                y = 2 * p.U;
            }
        }
        document.Terminer();
    } catch (const Exception& e) {
        return refuser(e.Message);
    }
    return true;
}
