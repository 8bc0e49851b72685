/*
 * Gives the owner's side of a background request: it hands a shared job to the worker and reads
 * the outcome once the job is done. Until then the getters answer from an empty outcome. Dropping
 * or aborting the request only flags the job, which the worker's own reference keeps alive.
 */
#include "host/http/WebRequest.h"

#include "host/core/Text.h"
#include "host/core/Thread.h"
#include "host/http/HttpWorker.h"

namespace motte::inline host {
namespace {

// The worker writes the outcome before it sets `isDone`, so the flag has to be read first.
const HttpJob::Outcome& OutcomeOf(const HttpJob& job) {
  static const HttpJob::Outcome noneYet;
  return job.isDone ? job.outcome : noneYet;
}

}  // namespace

Ref<WebRequest> WebRequest::Get(std::string url) { return New<WebRequest>(HttpRequest{.url = std::move(url)}); }

Ref<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  return New<WebRequest>(form.ToRequest(std::move(url)));
}

WebRequest::WebRequest(HttpRequest request) : _url(request.url), _job(std::make_shared<HttpJob>()) {
  // The job must be complete before `Add`, as the worker may take it at once.
  _job->request = std::move(request);
  HttpWorker::instance().Add(_job);
}

WebRequest::~WebRequest() {
  if (!isDone()) HttpWorker::instance().Abandon(*_job);
}

void WebRequest::Abort() {
  if (isDone()) return;
  HttpWorker::instance().Abandon(*_job);
  // The worker may still write to the old job.
  _job = std::make_shared<HttpJob>();
  // The fresh job never reaches the worker; failing it here makes the request done immediately.
  _job->Fail(HttpTransfer::kAborted);
}

bool WebRequest::isDone() const {
  const bool done = _job->isDone;
  if (!done && MainThread::IsCurrent()) MainThread::NoteWaiting();
  return done;
}

float WebRequest::progress() const { return _job->progress; }

bool WebRequest::isNetworkError() const { return OutcomeOf(*_job).isNetworkError; }

bool WebRequest::isHttpError() const { return status() >= 400; }

const std::string& WebRequest::error() const { return OutcomeOf(*_job).error; }

int WebRequest::status() const { return OutcomeOf(*_job).status; }

const std::string& WebRequest::data() const { return OutcomeOf(*_job).data; }

std::string WebRequest::text() const { return Text::FromBytes(Text::WithoutByteOrderMark(data())); }

// Later calls give an empty string, and so does `data()`.
std::string WebRequest::TakeData() { return isDone() ? std::exchange(_job->outcome.data, {}) : std::string(); }

}  // namespace motte::inline host
