/*
 * Keeps one language for the whole program and words verdict reports in it: a Russian message
 * renders the report as it stands, while an English one first passes it through inEnglish.
 */
#include "judges/message.h"

#include "framework/start_up.h"
#include "judges/english.h"

Language messageLanguage = Language::English;

void setMessageLanguage(Language language, bool englishToo) {
  messageLanguage = language;
  // Russian alone turns counting off; Russian with englishToo still counts.
  bool counts = englishToo || language == Language::English;
  for (CheckStream* stream : {&inputStream, &outputStream, &answerStream})
    stream->countsLines = counts;
}

MessageLine frontEndMessage(const VerdictReport& report, MessageCharacters characters) {
  if (messageLanguage == Language::Russian) return messageLine(report, characters);
  return englishMessage(report, characters);
}

MessageLine englishMessage(const VerdictReport& report, MessageCharacters characters) {
  return messageLine(inEnglish(report), characters);
}
