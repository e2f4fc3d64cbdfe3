/*
 * Prints letters one after another into a single printer job. The first call of Imprimer opens the
 * job, later calls carry on in it, and the destructor closes it, so the object must live as long
 * as the run. The page count is shared by the calls in the same way.
 */
#include "publication/ui/ImpressionCourriers.h"

#include "printing/VCLPrint.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/MiseEnPageCourrier.h"
#include "publication/gfx/WinCourrier.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintDevice>
#include <QtGui/QTextDocument>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

TImpressionCourriers::TImpressionCourriers(std::string titre) : FTitre(std::move(titre)) {}

TImpressionCourriers::~TImpressionCourriers()
{
    if (FOuvert)
        Printer().EndDoc();
}

bool TImpressionCourriers::Imprimer(const TWinCourrier& courrier, int32_t copies)
{
    TVokPrinter& imprimante = Printer();
    if (!FOuvert) {
        // The sent letters' folder made when missing, so that the letters printed can be archived.
        std::error_code e;
        std::filesystem::create_directories(DossierCourriersEnvoyes(), e);
        imprimante.Title = FTitre;
        imprimante.SetOrientation(0);
        imprimante.BeginDoc();
        FOuvert = true;
    }
    QPainter* p = imprimante.PeintreDocument();
    if (!p || !courrier.Document)
        return false;
    const int pages = std::max(1, courrier.Document->pageCount());
    for (int32_t c = 0; c < copies; ++c)
        for (int page = 0; page < pages; ++page) {
            // The count runs over all letters and copies, and the very first page needs no break:
            // two copies of a 3-page letter call NewPage five times.
            if (FPages++ > 0)
                imprimante.NewPage();
            PeindrePageCourrier(courrier, *p, page, p->device()->logicalDpiX(), p->device()->logicalDpiY(), true);
        }
    return true;
}
