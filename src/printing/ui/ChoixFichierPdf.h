#pragma once

// A print to the PDF destination asks where to write its file, proposing the title in the user's documents
// folder; a file already there is replaced only when the user says so; once written, the user is told where.
void InscrireChoixFichierPdf();
