// Sarvinel — what every text window offers for its pane: print, open in the user's text
// editor, and the line under the pointer.
#pragma once

#include <QString>

#include <functional>

class QImage;
class QPoint;
class QPrinter;
class QTextDocument;
class QWidget;
class RichTextPane;

// Print dialog, then the pane's content with one-inch margins on every side. False when
// there is no printer, the dialog is cancelled or printing fails.
bool ImprimirTexto(QWidget *parent, RichTextPane *pane);
// Print dialog, then the picture centred on the page between one-inch margins, at its screen
// size or, when larger than that area, scaled down to fit it with its proportions kept.
bool ImprimirFigura(QWidget *parent, const QImage &picture);
// Prints a document on an already set-up printer: one-inch margins measured from the paper's
// edge, page after page until all is printed, formats kept, nothing added.
bool ImprimeDocumento(QPrinter &printer, const QTextDocument &document);

// Clears the clipboard and puts the pane's selected text on it, or its whole text when nothing is
// selected, saying which; the focus goes back to the pane.
void CopiarParaMemoria(QWidget *parent, RichTextPane *pane);

// Saves the pane to TEMP + "temp" + n + ".rtf" and opens it with the system's open action,
// after the notice unless the user turned it off.
bool AbrirNoEditor(QWidget *parent, RichTextPane *pane);
// Opens a file with the system's open action (through the hook below when set).
bool AbreArquivoNoSistema(const QString &path);
// Whether the desktop has a program that opens files of \a mimeType ("application/rtf",
// "text/html"); always true while the open action's test hook is set.
bool HaProgramaPara(const QString &mimeType);
// Test hook: the answer of HaProgramaPara (an empty function restores the desktop's).
void DefineHaProgramaPara(std::function<bool(const QString &mimeType)> test);
// The name a window's text gets as a file: the child window's caption and, when the pane's
// first line says more, " - " and that line ("Temas - A Criação"); no characters a file name
// cannot hold.
QString NomeParaArquivo(QWidget *window, const RichTextPane *pane);
// \a folder + \a name + \a suffix, or with " (2)", " (3)"… before the suffix when taken.
QString ArquivoLivre(const QString &folder, const QString &name, const QString &suffix);
// Test hook: printing skips the printer look-up and the dialog and hands the printer to
// \a prepare, which may point it at a PDF file; false from it cancels. Empty restores both.
void DefinePreparoDeImpressora(std::function<bool(QPrinter &printer)> prepare);
// Test hook: replaces the system's open action (an empty function restores it).
void DefineAbridorDeArquivos(std::function<bool(const QString &path)> opener);

// "line#start#end#" of the line under a point of the pane's viewport, or empty.
QString LinhaSobCursor(const RichTextPane *pane, const QPoint &viewportPoint);

class StyledText;
// Prints a composed page that is not on screen (the reader's work pane).
bool ImprimirTexto(QWidget *parent, const StyledText &page);
