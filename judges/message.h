// A front end's message line in its language: the Russian line as check words it, or the English
// one (judges/english.h).
#pragma once

#include "framework/render.h"
#include "framework/report.h"
#include "judges/language.h"

// English until the front end sets it.
extern Language messageLanguage;

// The messages' language from here on, set before the files are opened. English messages name
// the place of a fault, so the files then count their lines; `englishToo` does so in any
// language, for a protocol that gives an English line beside the message.
void setMessageLanguage(Language language, bool englishToo = false);

MessageLine frontEndMessage(const VerdictReport& report, MessageCharacters characters);
MessageLine englishMessage(const VerdictReport& report, MessageCharacters characters);
