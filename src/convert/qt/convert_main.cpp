// Convert: the language converter. Reads the phrase list beside the program
// and shows the window in which a translator writes a language file.
#include <QApplication>

#include "app/qt/qt_prompt.h"
#include "app/qt/xdg_document_opener.h"
#include "convert/convert_screen.h"
#include "convert/qt/convert_window.h"
#include "core/codepage.h"
#include "lang/phrase_list.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vs::QtPrompt prompt;
  // The program's folder, not the working folder: Convert may be started
  // from anywhere.
  const std::string folder = QCoreApplication::applicationDirPath().toStdString() + "/";
  const std::string path = folder + "Convert.pra";
  // The shipped phrase list is Windows-1252 whatever the user's code page.
  vs::PhraseListFile phrases = vs::ReadPhraseListFile(path, vs::CodePage("CP1252"));
  if (phrases.missing) {
    prompt.Tell("The phrase list \"" + path + "\" is not found.", vs::PromptIcon::Critical);
    return 1;
  }
  if (!phrases.problem.empty()) {
    prompt.Tell(phrases.problem, vs::PromptIcon::Critical);
    return 1;
  }
  vs::ConvertScreen screen(folder, std::move(phrases.phrases), prompt);
  vs::XdgDocumentOpener opener(prompt);
  vs::ConvertWindow window(screen, opener);
  window.show();
  return app.exec();
}
