#include "judges/english.h"

#include "check/path_cover.h"
#include "framework/cp866.h"
#include "framework/start_up.h"

namespace {

const CheckStream& streamOf(StreamRole role) {
  if (role == RoleInput) return inputStream;
  return role == RoleAnswer ? answerStream : outputStream;
}

// "the input file NAME", "the output on standard input".
Text fileNamed(StreamRole role) {
  const CheckStream& stream = streamOf(role);
  Text file = role == RoleInput    ? "the input"_cp866
              : role == RoleAnswer ? "the answer"_cp866
                                   : "the output"_cp866;
  if (stream.onStandardInput) return file + " on standard input"_cp866;
  return file + " file "_cp866 + stream.name;
}

// Where a fault of a file's contents is: the line alone, or with the column for a token; the
// jury's files are named first, the contestant knows which file is theirs.
Text where(const Fault& fault, bool withColumn) {
  // The place comes from the stream, not from the fault, so nothing more may be read from that
  // file before this call.
  TextPlace place = streamOf(fault.file).tokenPlace();
  Text at = "line "_cp866 + intToText(place.line);
  if (withColumn) at += ", column "_cp866 + intToText(place.column);
  if (fault.file != RoleOutput) at = fileNamed(fault.file) + ", "_cp866 + at;
  return at + ": "_cp866;
}

// The jury's file a fault is in, for a fault with no place of its own.
Text inJuryFile(const Fault& fault) {
  if (fault.file == RoleInput || fault.file == RoleAnswer)
    return fileNamed(fault.file) + ": "_cp866;
  // Empty for the output, so callers can put the result in front of their text without asking
  // which file it is.
  return Text();
}

// A byte of the contestant's as a reader can tell it from any other: printable ASCII as it is,
// and every other byte, and the backslash that begins the others, as \xNN.
Text byteShown(unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7F && byte != '\\') return Text() + static_cast<char>(byte);
  const char* digits = "0123456789ABCDEF";
  return "\\x"_cp866 + digits[byte >> 4] + digits[byte & 15];
}

// The bytes in quotes within `room`: cut only between bytes, with "..." after the closing quote
// when the rest does not fit, so that a cut never passes for the end of the token.
Text quoted(const Text& bytes, std::size_t room) {
  Text shown = "\""_cp866;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    Text next = byteShown(static_cast<unsigned char>(bytes[i]));
    std::size_t after = i + 1 == bytes.size() ? 1 : 4;
    if (shown.size() + next.size() + after > room) return shown + "\"..."_cp866;
    shown += next;
  }
  return shown + '"';
}

Text notAnInteger(const Fault& fault) {
  Text at = where(fault, true) + "expected an integer, found "_cp866;
  return at + quoted(fault.text, at.size() < Text::Capacity ? Text::Capacity - at.size() : 0);
}

Text paths(std::int32_t count) {
  return intToText(count) + (count == 1 ? " path"_cp866 : " paths"_cp866);
}

// The end of a text where an integer is due: after the last line that has a byte.
Text unexpectedEnd(const Fault& fault) {
  // Only the jury's files read as empty when they are missing, and only they are not open then.
  if (!streamOf(fault.file).isOpen)
    return fileNamed(fault.file) + " does not exist (read as empty): expected an integer"_cp866;
  TextPlace end = streamOf(fault.file).readingPlace();
  std::int64_t lastLine = end.column == 1 ? end.line - 1 : end.line;
  Text text = fault.file == RoleOutput ? "output"_cp866 : "file"_cp866;
  if (lastLine == 0) return inJuryFile(fault) + "expected an integer, found an empty "_cp866 + text;
  return inJuryFile(fault) + "expected an integer after line "_cp866 + intToText(lastLine) +
         ", found the end of the "_cp866 + text;
}

Text missingEdge(const Fault& fault) {
  std::int32_t from = fault.numbers[0], to = fault.numbers[1], n = fault.numbers[2];
  Text at = where(fault, false);
  // StartVertex in place of a vertex means that the path's first vertex is at fault, so there is
  // no edge to name.
  if (from != StartVertex) {
    return at + "there is no edge "_cp866 + intToText(from) + " -> "_cp866 + intToText(to);
  }
  Text start = at + "a path starts at "_cp866 + intToText(to);
  if (n == 0) return start + ", but the graph has no vertices"_cp866;
  if (n == 1) return start + ", but the only vertex is 1"_cp866;
  return start + ", but the vertices are 1.."_cp866 + intToText(n);
}

Text comment(const Fault& fault) {
  const std::int32_t* number = fault.numbers;
  switch (fault.kind) {
    case ExtraOutput:
      return where(fault, true) + "more output after the last path"_cp866;
    case MissingFile:
      return fileNamed(fault.file) + " does not exist"_cp866;
    case OpenFailed:
      return fileNamed(fault.file) + " cannot be opened"_cp866;
    case ReadFailed:
      return fileNamed(fault.file) + " cannot be read"_cp866;
    case ReadPastEnd:
      return fileNamed(fault.file) + " is read past its end"_cp866;
    case TokenTooLong:
      return where(fault, true) + "a token longer than 255 bytes"_cp866;
    case UnexpectedEnd:
      return unexpectedEnd(fault);
    case NotAnInteger:
      return notAnInteger(fault);
    case NumberOutOfRange:
      return where(fault, true) + "the number "_cp866 + intToText(number[0]) +
             " is not in -32768..32767"_cp866;
    case CannotWrite:
      return "cannot write "_cp866 + fault.text;
    case WrongUsage:
      return "wrong arguments; usage: "_cp866 + fault.text;
    case InvalidCode:
      return "the check gave the code "_cp866 + intToText(number[0]) +
             ", which is no verdict"_cp866;
    case RepeatedVertex:
      return where(fault, false) + "vertex "_cp866 + intToText(number[0]) +
             " is visited twice"_cp866;
    case MissingEdge:
      return missingEdge(fault);
    case UncoveredVertex:
      return "vertex "_cp866 + intToText(number[0]) + " is on no path"_cp866;
    case NotOptimal:
      return paths(number[0]) + ", but "_cp866 + intToText(number[1]) +
             (number[1] == 1 ? " is enough"_cp866 : " are enough"_cp866);
    case JuryBeaten:
      return inJuryFile(fault) + paths(number[1]) +
             ", but the output covers the graph with "_cp866 + intToText(number[0]);
    case BadVertexCount:
      return inJuryFile(fault) + "the number of vertices "_cp866 + intToText(number[0]) +
             " is not in 0..25"_cp866;
    case BadVertexNumber:
      return inJuryFile(fault) + "vertex "_cp866 + intToText(number[0]) + " is not in 1..25"_cp866;
    default:
      return fault.text;
  }
}

Text description(Verdict code) {
  switch (code) {
    case VerdictOk:
      return "accepted"_cp866;
    case VerdictWrongAnswer:
      return "wrong answer"_cp866;
    case VerdictPresentationError:
      return "presentation error"_cp866;
    case VerdictFail:
      return "judge error"_cp866;
    default:
      // Any other code is taken for a partial score counted from VerdictPartialBase: 30 above it
      // reads "score 30".
      return "partially correct, score "_cp866 + intToText(code - VerdictPartialBase);
  }
}

}  // namespace

VerdictReport inEnglish(const VerdictReport& report) {
  // The code stays as it was, so an exit status chosen from the copy is the same.
  VerdictReport english = report;
  english.description = description(report.code);
  english.comment = comment(report.fault);
  return english;
}
