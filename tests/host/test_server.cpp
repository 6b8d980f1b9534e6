// velmora-test-server: serves the embedded page over HTTP on 127.0.0.1 with the host's
// own asset handler, so browser tests see exactly what the web view is served. Prints
// the port it listens on, then serves until killed. Each connection is served on a thread
// of its own, so a connection the browser opens and leaves idle delays no other request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/time.h>

#include <cstdio>
#include <string>
#include <thread>

#include "assets/asset_server.h"

namespace {

std::string readRequestHead(int client) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    head.append(buffer, static_cast<size_t>(got));
  }
  return head;
}

// The path of "GET /path?query HTTP/1.1", without the query.
std::string requestPath(const std::string& head) {
  const size_t start = head.find(' ');
  const size_t end = head.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return "/";
  std::string target = head.substr(start + 1, end - start - 1);
  return target.substr(0, target.find_first_of("?#"));
}

constexpr timeval IDLE_LIMIT{.tv_sec = 30, .tv_usec = 0};

void sendAll(int client, const std::string& data) {
  for (size_t sent = 0; sent < data.size();) {
    const ssize_t wrote = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<size_t>(wrote);
  }
}

// Answers the one request of a connection and closes it.
void serveConnection(int client, const std::string& origin) {
  const std::string head = readRequestHead(client);
  if (!head.empty()) {
    const auto answer = velmora::host::serveAsset(velmora::host::embeddedAssets(), requestPath(head));
    sendAll(client, "HTTP/1.1 " + std::to_string(answer.status) + " OK\r\nContent-Type: " +
                        answer.contentType + "\r\nAccess-Control-Allow-Origin: " + origin +
                        "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                        "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + answer.body);
  }
  close(client);
}

}  // namespace

int main() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener, 64) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::perror("velmora-test-server");
    return 1;
  }
  const int port = ntohs(address.sin_port);
  const std::string origin = "http://127.0.0.1:" + std::to_string(port);
  std::printf("%d\n", port);
  std::fflush(stdout);

  for (;;) {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    // A connection that never sends a request is dropped after a while.
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &IDLE_LIMIT, sizeof IDLE_LIMIT);
    std::thread([client, origin] { serveConnection(client, origin); }).detach();
  }
}
