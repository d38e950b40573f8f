// The physical limit of one request/answer exchange on a loopback socket: a peer that answers
// each request of `request_bytes` with `reply_bytes`, and a client that reads the reply whole
// and sends one acknowledgement byte, with bulk reads and writes and nothing else.
#ifndef BENCH_EXCHANGE_PING_PONG_H
#define BENCH_EXCHANGE_PING_PONG_H

// Exchanges per second over `seconds` of wall time.
double PingPongRate(int request_bytes, int reply_bytes, double seconds);

#endif
