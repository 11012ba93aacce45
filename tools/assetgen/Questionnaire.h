#pragma once
// Questionnaire files ("Qcm/<name>.KVX") written from a text source, with the
// program's own record layout (quizzes::FicheQuestion). A source holds one question
// per paragraph (paragraphs are separated by blank lines), one field a line:
//
//   theme: Sécurité                      at most 20 characters
//   image: ddr.png                        optional: a picture of the folder ImQcm
//   question: Quel appareil ...           at most 200 characters
//   a: ...                                four answers, at most 150 characters each
//   b: ...
//   c: ...
//   d: ...
//   bonne: a                              the right answer, "a" to "d"
//
// '#' at the start of a line begins a comment. Texts are UTF-8 in the source and
// must be Windows-1252 characters (the record's code page).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace assetgen {

struct QuestionnaireSource {
    QByteArray records;   // the file, 881 bytes a question
    int questions = 0;
    QStringList pictures; // the picture names the questions give, in order
    QStringList errors;   // "line N: ..." each
};

QuestionnaireSource EncodeQuestionnaire(const QString& text);

}  // namespace assetgen
