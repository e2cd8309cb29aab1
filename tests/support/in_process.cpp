/*
 * Lets code that would end the process run inside a test: the platform's process end becomes a
 * throw, which the runner catches and turns into a RunEnd. Standard error points at a temporary
 * file meanwhile.
 */
#include "tests/support/in_process.h"

#include <unistd.h>

#include <cstdio>

#include "framework/start_up.h"
#include "platform/platform.h"

namespace {

struct ProcessEnded {
  int status;
};

}  // namespace

namespace platform {

void endProcess(int status) {
  // Keeps the low eight bits, as a real exit status does: 256 becomes 0, -1 becomes 255.
  throw ProcessEnded{status & 0xFF};
}

}  // namespace platform

RunEnd runInProcess(const std::function<void()>& body) {
  FILE* capture = tmpfile();
  int savedError = dup(2);
  dup2(fileno(capture), 2);
  platform::consoleSetUp();
  RunEnd end;
  try {
    body();
  } catch (const ProcessEnded& ended) {
    end.ended = true;
    end.status = ended.status;
  }
  dup2(savedError, 2);
  close(savedError);
  rewind(capture);
  char block[4096];
  for (std::size_t n; (n = fread(block, 1, sizeof block, capture)) > 0;)
    end.console.append(block, n);
  fclose(capture);
  inputStream.close();
  outputStream.close();
  answerStream.close();
  resultFileName = nullptr;
  return end;
}
